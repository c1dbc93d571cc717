// Replacing a file: the target holds either its old bytes or all the new ones,
// a failed step leaves no temporary file behind, and a read-only file or a
// folder at the target is refused and kept.
#include "persist/ReplaceFile.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Bytes that a short write or a text-mode conversion would change.
std::string Pattern(std::size_t size) {
    // Byte i is (i * 131 + i / 7) & 0xFF. For example, i = 1 gives 131 and i = 7 gives 918 & 0xFF
    // = 150, so most bytes differ from their neighbours and zero bytes occur.
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        s[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
    return s;
}

// The destructor clears the fault hook, so a failed assertion partway through a test cannot leave
// faults active for the next test.
struct ReplaceFileTest : testing::Test {
    TempProgramFolder folder;
    ~ReplaceFileTest() override { SetReplaceFaultHook({}); }
};

TEST_F(ReplaceFileTest, AFailingStepKeepsTheTargetAndLeavesNoTemporaryFile) {
    using Failure = ReplaceResult::Failure;
    const struct {
        ReplaceStep Step;
        Failure Expected;
    } cases[] = {
        {ReplaceStep::Create, Failure::Create}, {ReplaceStep::Write, Failure::Write},
        {ReplaceStep::Sync, Failure::Sync},     {ReplaceStep::Close, Failure::Close},
        {ReplaceStep::Rename, Failure::Rename},
    };
    const std::string path = folder.Sub("game.sav");
    const std::string missing = folder.Sub("new.sav");
    const std::string old = Pattern(1000);
    folder.WriteFile("game.sav", old);
    // The new content is larger than the old 1000 bytes, so a partial write would show up in the
    // byte comparison.
    const std::string bigger = Pattern(300000) + "tail";

    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Step));
        // Only the chosen step is failed; every other step proceeds. The failure text must carry
        // "No space left on device".
        SetReplaceFaultHook([s = c.Step](ReplaceStep step) { return step != s; });

        ReplaceResult r = ReplaceFile(path, bigger);
        EXPECT_EQ(r.Failed, c.Expected);
        EXPECT_NE(r.Text().find("No space left on device"), std::string::npos) << r.Text();
        EXPECT_EQ(ReadWholeFile(path), old);

        // A target that did not exist is not made by a failed replacement.
        r = ReplaceFile(missing, bigger);
        EXPECT_EQ(r.Failed, c.Expected);
        EXPECT_FALSE(fs::exists(missing));

        // Only game.sav may remain: both failed attempts removed their temporary files, and the
        // missing target was never created.
        EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{"game.sav"});
    }
}

TEST_F(ReplaceFileTest, SuccessLeavesExactlyTheNewBytes) {
    const std::string path = folder.Sub("target");
    // Every step is asked, and all pass.
    std::set<ReplaceStep> asked;
    // The hook records every step it is asked about and lets each one pass.
    SetReplaceFaultHook([&](ReplaceStep s) {
        asked.insert(s);
        return true;
    });
    // The sizes run from 5 bytes to 3 << 20 (3145728) bytes, then down to empty. The file_size
    // check therefore shows the target is fully replaced and not overwritten in place, which would
    // leave a tail.
    for (const std::string& bytes :
         {std::string("first"), Pattern(3 << 20), std::string(), std::string("\0\r\n\xFF", 4)}) {
        SCOPED_TRACE(bytes.size());
        const ReplaceResult r = ReplaceFile(path, bytes);
        EXPECT_TRUE(r.Ok()) << r.Text();
        EXPECT_EQ(r.Text(), "");
        EXPECT_EQ(ReadWholeFile(path), bytes);
        EXPECT_EQ(fs::file_size(path), bytes.size());
        EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{"target"});
    }
    EXPECT_EQ(asked,
              (std::set<ReplaceStep>{ReplaceStep::Create, ReplaceStep::Write, ReplaceStep::Sync,
                                     ReplaceStep::Close, ReplaceStep::Rename}));
}

TEST_F(ReplaceFileTest, AReadOnlyTargetOrAFolderIsRefusedAndKept) {
    const std::string old = "the player's own copy\n";
    folder.WriteFile("locked.sav", old);
    const std::string locked = folder.Sub("locked.sav");
    // Mode bits and not only access(): under root access() calls everything writable.
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    fs::create_directories(folder.Sub("taken.sav"));
    folder.WriteFile("taken.sav/inside", "x");

    // A read-only target fails with ReadOnly before anything is written. The message starts with
    // "the target is read-only".
    const ReplaceResult r = ReplaceFile(locked, "new bytes");
    EXPECT_EQ(r.Failed, ReplaceResult::Failure::ReadOnly);
    EXPECT_EQ(r.Text().rfind("the target is read-only", 0), 0u) << r.Text();
    EXPECT_EQ(ReadWholeFile(locked), old);
    struct stat st {};
    ASSERT_EQ(::stat(locked.c_str(), &st), 0);
    // The refusal leaves the mode bits at 0444; the replacement does not change them to get write
    // access.
    EXPECT_EQ(st.st_mode & 0777, 0444u);

    // A folder at the target path fails with Folder, and its contents stay.
    EXPECT_EQ(ReplaceFile(folder.Sub("taken.sav"), "new bytes").Failed,
              ReplaceResult::Failure::Folder);
    EXPECT_TRUE(fs::is_directory(folder.Sub("taken.sav")));
    EXPECT_EQ(ReadWholeFile(folder.Sub("taken.sav/inside")), "x");

    EXPECT_EQ(FilesIn(folder.Path()), (std::set<std::string>{"locked.sav", "taken.sav"}));
}

// A missing parent folder fails when the temporary file is created, and the folder is not created.
TEST_F(ReplaceFileTest, AMissingFolderIsAFailedCreate) {
    const ReplaceResult r = ReplaceFile(folder.Sub("missing/file"), "x");
    EXPECT_EQ(r.Failed, ReplaceResult::Failure::Create);
    EXPECT_EQ(r.Text(), "cannot create a temporary file: No such file or directory");
    EXPECT_FALSE(fs::exists(folder.Sub("missing")));
}

} // namespace
