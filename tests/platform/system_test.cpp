/*
 * Tests the file helpers and OpenAddress. Wildcard matching is checked against a table, while
 * listing, existence, size, reading and deleting run on real files in a TempProgramFolder.
 * OpenAddress runs against a script named xdg-open that is placed first on PATH, and the file it
 * writes shows which arguments it received.
 */
#include "platform/Files.h"
#include "platform/SystemDialogs.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

TEST(Files, WildcardsMatchWholeNamesWithExactCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // A match must cover the whole name and keep case. "?" stands for exactly one character, "*"
    // for any run including none, and an empty pattern matches no nonempty name.
    const Case cases[] = {
        {"*.sav", "autosave.sav", true},
        {"*.sav", "autosave.sav.bak", false},
        {"*.sav", "AUTOSAVE.SAV", false},
        {"*.dat", ".dat", true},
        {"?f.bmp", "3f.bmp", true},
        {"?f.bmp", "13f.bmp", false},
        {"*", "", true},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        {"", "x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Files::WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(Files, ListingExistsSizeDeleteAndRead) {
    TempProgramFolder dir;
    dir.WriteFile("b.sav", "12345");
    dir.WriteFile("a.sav", "");
    dir.WriteFile(".hidden.sav", "x");
    dir.WriteFile("notes.txt", "x");
    std::filesystem::create_directories(dir.Sub("folder.sav"));
    // Only regular files come back, in name order. folder.sav is a directory, and .hidden.sav is
    // dropped although "*.sav" alone would match it.
    EXPECT_EQ(Files::List(dir.Path(), "*.sav"), (std::vector<std::string>{"a.sav", "b.sav"}));
    // A missing folder gives an empty list.
    EXPECT_TRUE(Files::List(dir.Sub("missing/"), "*").empty());

    EXPECT_TRUE(Files::Exists(dir.Sub("b.sav")));
    // Directories count as absent: Exists is false and Size is -1.
    EXPECT_FALSE(Files::Exists(dir.Sub("folder.sav")));
    EXPECT_EQ(Files::Size(dir.Sub("b.sav")), 5);
    EXPECT_EQ(Files::Size(dir.Sub("folder.sav")), -1);

    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(Files::ReadAll(dir.Sub("b.sav"), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "12345");
    // The third argument is a byte limit, and the 5-byte file is over 4.
    EXPECT_FALSE(Files::ReadAll(dir.Sub("b.sav"), bytes, 4)); // over the limit
    EXPECT_FALSE(Files::ReadAll(dir.Sub("folder.sav"), bytes));
    // A zero-byte file reads successfully and replaces the earlier 12345.
    EXPECT_TRUE(Files::ReadAll(dir.Sub("a.sav"), bytes));
    EXPECT_TRUE(bytes.empty());

    EXPECT_TRUE(Files::Delete(dir.Sub("b.sav")));
    // A second delete fails, and Delete leaves directories in place.
    EXPECT_FALSE(Files::Delete(dir.Sub("b.sav")));
    EXPECT_FALSE(Files::Delete(dir.Sub("folder.sav")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Sub("folder.sav")));
}

TEST(OpenAddress, PassesTheAddressAsOneArgumentAndRefusesOthers) {
    TempProgramFolder dir;
    // A stand-in xdg-open first on the PATH records what it was given.
    const std::string out = dir.Sub("args.txt");
    // The script writes its argument count and then each argument, each followed by '|', so
    // "1|...|" shows that exactly one argument arrived intact.
    dir.WriteFile("xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > " + out + "\n");
    std::filesystem::permissions(dir.Sub("xdg-open"), std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir.Path() + ":" + oldPath).c_str(), 1);

    // If the address went through a shell, the space, ';' and $(...) would split it into more
    // arguments or create x.
    const std::string tricky = "mailto:support@quelbrin.example?subject=a b;$(touch x)";
    ASSERT_TRUE(OpenAddress(tricky));
    // The script may finish after OpenAddress returns, so this waits up to 2 seconds for its
    // output.
    for (int i = 0; i < 200 && ReadWholeFile(out).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadWholeFile(out), "1|" + tricky + "|");
    EXPECT_FALSE(std::filesystem::exists(dir.Sub("x")));

    // Refused: empty, option-like, file and javascript schemes, a control character and a bare
    // path.
    for (const char* bad :
         {"", "--help", "file:///etc/passwd", "javascript:x", "http://a\nb", "/bin/sh"})
        EXPECT_FALSE(OpenAddress(bad)) << bad;

    // With no xdg-open on PATH, OpenAddress reports failure; PATH is restored afterwards.
    setenv("PATH", dir.Sub("nothing-here").c_str(), 1);
    EXPECT_FALSE(OpenAddress("https://quelbrin.example/"));
    setenv("PATH", oldPath.c_str(), 1);
}
