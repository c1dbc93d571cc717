// Recordings: what is written reads back the same, a damaged or foreign file is
// refused with its line, and the recorder notes fields only when they change.
#include "persist/Recording.h"
#include "persist/ReplaceFile.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

// Builds one recording with each event type and edge values: a seed above the signed 32-bit range,
// a negative scroll, an all-ones PlanWord, and a rename text holding a percent sign, a tab and a
// byte above 0x7F. If a field is written or escaped wrongly, ExpectSame catches it after the round
// trip.
Recording Sample() {
    Recording r;
    r.Seed = 4000000000u;
    r.Difficulty = 2;
    r.StartDay = 46000;
    RecordingEvent state;
    state.What = RecordingEvent::Type::State;
    state.State.ClockSpeed = 2;
    state.State.SelectedProperty = 1;
    state.State.SelectedGroup = 3;
    state.State.View.PalmMode = 4;
    state.State.View.PalmScrollY = -20;
    state.State.View.PlanWord = 0xFFFFFFFFu;
    state.State.View.RulerScrollX = 77;
    r.Events.push_back(state);
    RecordingEvent ticks;
    ticks.Ticks = 30;
    r.Events.push_back(ticks);
    RecordingEvent rename;
    rename.What = RecordingEvent::Type::Request;
    // The request time is in hours from the start of the game's day count: day 46000 is 46000 * 24
    // = 1104000 hours, plus 30 gives 1104030.
    rename.Hour = 46000.0 * 24 + 30;
    rename.Request.Kind = RequestKind::RenameProperty;
    rename.Request.Text = "100% Fun Bar\t\xE9";
    rename.Request.SelectedProperty = 1;
    r.Events.push_back(rename);
    // Copying rename keeps What as Request and keeps the same Hour. Request is then reset, so only
    // the buy fields below are set and the rename text and selection are not carried over.
    RecordingEvent supplies = rename;
    supplies.Request = PlayerRequest{};
    supplies.Request.Kind = RequestKind::BuySupplies;
    supplies.Request.Supplies = SuppliesOrder::Full;
    supplies.Request.UpgradeKind = Upgrade::Equipment;
    supplies.Request.Category = 11;
    supplies.Request.Level = 4;
    supplies.Request.Building = 12;
    supplies.Request.Yes = true;
    supplies.Request.SelectedCharacter = 5;
    supplies.Request.SelectedSlot = 19;
    r.Events.push_back(supplies);
    return r;
}

// Compares the header fields, then each event's type and only the payload that type uses, so
// fields an event type ignores need not survive. The size is checked with ASSERT so the loop never
// indexes past the shorter list, and the event index is streamed into each failure.
void ExpectSame(const Recording& a, const Recording& b) {
    EXPECT_EQ(a.Seed, b.Seed);
    EXPECT_EQ(a.Loaded, b.Loaded);
    EXPECT_EQ(a.Difficulty, b.Difficulty);
    EXPECT_EQ(a.StartDay, b.StartDay);
    EXPECT_EQ(a.LoadedBytes, b.LoadedBytes);
    ASSERT_EQ(a.Events.size(), b.Events.size());
    for (std::size_t i = 0; i < a.Events.size(); ++i) {
        const RecordingEvent &x = a.Events[i], &y = b.Events[i];
        EXPECT_EQ(x.What, y.What) << i;
        if (x.What == RecordingEvent::Type::Ticks) {
            EXPECT_EQ(x.Ticks, y.Ticks) << i;
        }
        if (x.What == RecordingEvent::Type::State) {
            // The states are compared only through operator==, so a failure reports just the event
            // index and not the differing field.
            EXPECT_TRUE(x.State == y.State) << i;
        }
        if (x.What == RecordingEvent::Type::Request) {
            EXPECT_EQ(x.Hour, y.Hour) << i;
            EXPECT_EQ(x.Request, y.Request) << i;
        }
    }
}

TEST(Recording, RoundTripThroughAFile) {
    TempProgramFolder folder;
    const std::string path = folder.Sub("session.qlbr");
    std::string error;
    const Recording r = Sample();
    ASSERT_TRUE(WriteRecording(path, r, error)) << error;
    // A successful write must leave no sibling named path + ".tmp" behind.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    Recording back;
    ASSERT_TRUE(ReadRecording(path, back, error)) << error;
    ExpectSame(r, back);

    // A loaded start keeps every byte, zeros and high bytes included, at each padding length.
    for (std::string bytes : {std::string(), std::string("\0", 1), std::string("\xFF\x00\x7F", 3),
                              std::string("abcd\0\xFE", 6)}) {
        // A loaded start is written as its bytes rather than as a difficulty and a day, as the
        // 'new' or 'load' start line shows. Difficulty and StartDay are zeroed so that ExpectSame
        // compares the values a parse can give back.
        Recording loaded = r;
        loaded.Loaded = true;
        loaded.LoadedBytes = bytes;
        loaded.Difficulty = 0; // a loaded game has its own
        loaded.StartDay = 0;
        Recording again;
        // Going through RecordingText and ParseRecording tests the text form in memory, with no
        // file involved.
        ASSERT_TRUE(ParseRecording(RecordingText(loaded), again, error)) << error;
        ExpectSame(loaded, again);
    }
}

TEST(Recording, DamagedTextNamesItsLine) {
    const std::string good = RecordingText(Sample());
    // The header is exactly 21 characters: the 18-letter magic word, a space, the version digit 1
    // and a line feed. The version-mismatch cases below compare against this version.
    ASSERT_EQ(good.substr(0, 21), "quelbrin-recording 1\n");
    struct Case {
        std::string Text;
        std::string Error;
    } cases[] = {
        {"quelbrin-recording 2\nseed 1\nnew 0 1\nend\n",
         "line 1: a recording of version 2; this game plays version 1"},
        {"a saved game\n", "line 1: not a Quelbrin recording"},
        {"quelbrin-recording 1\nseed x\nnew 0 1\nend\n", "line 2: expected 'seed <number>'"},
        {"quelbrin-recording 1\nseed 1\nnew 5 1\nend\n",
         "line 3: expected 'new <difficulty> <day>' or 'load <base64>'"},
        {"quelbrin-recording 1\nseed 1\nload a*==\nend\n", "line 3: the loaded game is not base64"},
        {"quelbrin-recording 1\nseed 1\nnew 0 1\nticks 0\nend\n",
         "line 4: expected 'ticks <count>'"},
        {"quelbrin-recording 1\nseed 1\nnew 0 1\nticks 3\ndance 1\nend\n",
         "line 5: unknown line 'dance'"},
        {"quelbrin-recording 1\nseed 1\nnew 0 1\nstate 0 1 2\nend\n",
         "line 4: bad selected character"},
        {"quelbrin-recording 1\nseed 1\nnew 0 1\nrequest 24 juggle 0 0 0 0 0 0 0 0 0 =\nend\n",
         "line 4: unknown request 'juggle'"},
        {"quelbrin-recording 1\nseed 1\nnew 0 1\nrequest 24 buy 0 0 0 0 0 0 0 0 2 =\nend\n",
         "line 4: bad answer"},
        {"quelbrin-recording 1\nseed 1\nnew 0 1\nrequest 24 rename 0 0 0 0 0 0 0 0 0 =a%4\nend\n",
         "line 4: bad name '=a%4'"},
        {"quelbrin-recording 1\nseed 1\nnew 0 1\nend\nticks 1\n",
         "line 5: text after the end line"},
        {"quelbrin-recording 1\nseed 1\n", "line 3: the recording is truncated: it has no start"},
    };
    // Each damaged text must be refused and must give exactly the expected message; the text is
    // streamed so a failure shows which case broke.
    for (const Case& c : cases) {
        Recording out;
        std::string error;
        EXPECT_FALSE(ParseRecording(c.Text, out, error)) << c.Text;
        EXPECT_EQ(error, c.Error) << c.Text;
    }

    // Cut anywhere, a recording says it is truncated on the line where it stops.
    const std::size_t lines = static_cast<std::size_t>(std::count(good.begin(), good.end(), '\n'));
    // The cuts are: without the final line feed (so even an "end" line lacking its line feed
    // counts as truncated), 5 bytes short (past the 4-byte "end\n" into the line before it), and
    // halfway through the body. Each must report truncation with a message starting "line ".
    for (std::size_t cut : {good.size() - 1, good.size() - 5, good.size() / 2}) {
        Recording out;
        std::string error;
        EXPECT_FALSE(ParseRecording(good.substr(0, cut), out, error)) << cut;
        EXPECT_NE(error.find("truncated"), std::string::npos) << error;
        EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
    }
    Recording out;
    std::string error;
    // Dropping the last 4 bytes removes exactly "end\n". With N lines in the full text, the
    // remaining N - 1 lines are whole, and the error names line N, where the end line should be.
    EXPECT_FALSE(ParseRecording(good.substr(0, good.size() - 4), out, error));
    EXPECT_EQ(error,
              "line " + std::to_string(lines) + ": the recording is truncated: it has no end line");
}

// File-level errors name the path. They take the forms "cannot open <path>", "<path>: " followed
// by the parse error, "<path> is not a file" and "<path>: too large for a recording".
TEST(Recording, ReadingAMissingOrDamagedFileSaysWhichFile) {
    TempProgramFolder folder;
    Recording out;
    std::string error;
    EXPECT_FALSE(ReadRecording(folder.Sub("none.qlbr"), out, error));
    EXPECT_EQ(error, "cannot open " + folder.Sub("none.qlbr"));
    folder.WriteFile("bad.qlbr", "quelbrin-recording 9\n");
    EXPECT_FALSE(ReadRecording(folder.Sub("bad.qlbr"), out, error));
    EXPECT_EQ(error, folder.Sub("bad.qlbr") +
                         ": line 1: a recording of version 9; this game plays version 1");

    // Only an ordinary file is read: a pipe would block the reader, a folder has no text.
    std::filesystem::create_directories(folder.Sub("folder.qlbr"));
    // This is an ASSERT because, without the pipe, the loop below would check a missing file
    // instead of a pipe and expect the wrong message.
    ASSERT_EQ(::mkfifo(folder.Sub("pipe.qlbr").c_str(), 0600), 0);
    for (const char* name : {"folder.qlbr", "pipe.qlbr"}) {
        EXPECT_FALSE(ReadRecording(folder.Sub(name), out, error)) << name;
        EXPECT_EQ(error, folder.Sub(name) + " is not a file");
    }

    // A file past the limit is refused before it is read into memory (a sparse file
    // costs no disk).
    const std::string huge = folder.Sub("huge.qlbr");
    folder.WriteFile("huge.qlbr", RecordingText(Sample()));
    // The start of the file is a valid recording, so the refusal must come from the size alone:
    // one byte past MaxRecordingSize.
    std::filesystem::resize_file(huge, MaxRecordingSize + 1);
    EXPECT_FALSE(ReadRecording(huge, out, error));
    EXPECT_EQ(error, huge + ": too large for a recording");
}

TEST(Recording, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    TempProgramFolder folder;
    const std::string path = folder.Sub("session.qlbr");
    std::string error;
    ASSERT_TRUE(WriteRecording(path, Sample(), error)) << error;
    const std::string old = ReadWholeFile(path);

    Recording longer = Sample();
    // One extra event makes the new text differ from the old, so the byte comparison below shows
    // the old file was kept.
    longer.Events.push_back(longer.Events.front());
    // The hook is consulted at each replacement step. Returning false fails that step, which is
    // then reported as "No space left on device"; here only the rename fails.
    SetReplaceFaultHook([](ReplaceStep s) { return s != ReplaceStep::Rename; });
    EXPECT_FALSE(WriteRecording(path, longer, error));
    // The hook is cleared before the checks, so later writes in this test and in other tests run
    // without faults.
    SetReplaceFaultHook({});
    EXPECT_EQ(error, "cannot write " + path +
                         ": cannot rename the temporary file over the target: No space left on "
                         "device");
    EXPECT_EQ(ReadWholeFile(path), old);
    // Only the old file remains in the folder; the failed write removed its temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

    // The temporary file is created in the target's folder, so a missing folder fails at creation
    // and reports the system's "No such file or directory".
    EXPECT_FALSE(WriteRecording(folder.Sub("missing/session.qlbr"), longer, error));
    EXPECT_EQ(error, "cannot write " + folder.Sub("missing/session.qlbr") +
                         ": cannot create a temporary file: No such file or directory");
}

TEST(RecordedState, CarriesTheSpeedSelectionsAndViewAndEveryFieldCounts) {
    TempProgramFolder folder; // resets the game state on entry and exit
    // Each entry sets one field to a non-default value. Changing one field alone must make the
    // state unequal to a fresh one, which shows operator== compares that field.
    const std::vector<void (*)(RecordedState&)> changes = {
        [](RecordedState& s) { s.ClockSpeed = 2; },
        [](RecordedState& s) { s.SelectedProperty = 3; },
        [](RecordedState& s) { s.SelectedSlot = 4; },
        [](RecordedState& s) { s.SelectedCharacter = 5; },
        [](RecordedState& s) { s.SelectedGroup = 6; },
        [](RecordedState& s) { s.View.PlanWord = 7; },
        [](RecordedState& s) { s.View.PalmMode = 8; },
        [](RecordedState& s) { s.View.PalmPageIndx = 9; },
        [](RecordedState& s) { s.View.PalmLastHotIndex = 10; },
        [](RecordedState& s) { s.View.PalmScrollY = 11; },
        [](RecordedState& s) { s.View.PalmContinueAvailable = 1; },
        [](RecordedState& s) { s.View.RulerTab = 2; },
        [](RecordedState& s) { s.View.RulerScrollX = 13; },
    };
    // TempProgramFolder has reset the game state, so the captured state must equal a
    // default-constructed one.
    const RecordedState fresh = CurrentRecordedState();
    ASSERT_TRUE(fresh == RecordedState{});
    RecordedState all;
    for (auto change : changes) {
        RecordedState one;
        change(one);
        EXPECT_FALSE(one == fresh);
        change(all);
    }
    // Cash is outside RecordedState; setting it first shows ApplyRecordedState leaves such fields
    // alone.
    GameState.Cash = 123;
    ApplyRecordedState(all);
    EXPECT_EQ(GameState.ClockSpeed, 2);
    EXPECT_EQ(GameState.SelectedGroup, 6);
    EXPECT_EQ(GameState.View.RulerScrollX, 13);
    // Reading back equals what was applied, so ApplyRecordedState and CurrentRecordedState cover
    // the same fields.
    EXPECT_TRUE(CurrentRecordedState() == all);
    EXPECT_EQ(GameState.Cash, 123); // the fields the state does not hold stay
}

TEST(SessionRecorder, CountsTicksAndNotesFieldsOnlyWhenTheyChange) {
    TempProgramFolder folder; // resets the game state on entry and exit
    SessionRecorder rec;
    rec.StartNew(7, 1, 46000);
    // Each tick advances game time by one hour (1/24 of a day), bracketed by BeforeTick and
    // AfterTick as the recorder requires.
    auto tick = [&] {
        rec.BeforeTick();
        GameState.GameTime += 1.0 / 24;
        rec.AfterTick();
    };
    tick();
    tick();
    // A change made between ticks shows up as a State event ahead of the next ticks, breaking the
    // run of ticks counted so far.
    GameState.View.RulerTab = 2; // navigation between ticks
    tick();
    PlayerRequest r = RequestOnSelections(RequestKind::Borrow);
    Perform(r);
    tick();
    tick();
    // After Finish, the last two ticks appear as one Ticks event of 2, as the checks below show.
    rec.Finish();

    using T = RecordingEvent::Type;
    const std::vector<RecordingEvent>& e = rec.Current().Events;
    std::vector<T> kinds;
    for (const RecordingEvent& x : e)
        kinds.push_back(x.What);
    // The first state, two ticks, the tab, a tick, the request, the state it left, two ticks.
    const std::vector<T> expected = {T::State,   T::Ticks, T::State, T::Ticks,
                                     T::Request, T::State, T::Ticks};
    ASSERT_EQ(kinds, expected);
    EXPECT_EQ(e[1].Ticks, 2);
    EXPECT_EQ(e[2].State.View.RulerTab, 2);
    EXPECT_EQ(e[3].Ticks, 1);
    EXPECT_EQ(e[4].Request, r);
    // Five ticks ran in all and the request came after the third, two hours before the end. Its
    // hour is therefore the final game time in hours minus 2.
    EXPECT_DOUBLE_EQ(e[4].Hour, GameState.GameTime * 24 - 2);
    EXPECT_EQ(e[6].Ticks, 2);
}

} // namespace
