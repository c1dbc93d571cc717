// Keeping the running game: the autosave written during play on the loop's own
// clock, and the question before New Game or Load Game leaves unsaved play.
#include "MainWindowFixture.h"
#include "persist/Autosave.h"
#include "persist/DebugLog.h"
#include "persist/SaveFormat.h"
#include "persist/SaveGame.h"
#include "persist/Settings.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const char* const LeaveText = "Your current game has not been saved. Do you want to leave it?";

std::string Bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class Keeping : public MainWindowFixture {
protected:
    // A game with one building, its clock running at normal speed.
    void OpenPlaying() {
        Open();
        NewGameAt(1);
        Buy(0);
        ASSERT_EQ(GameState.PropertyCount(), 1);
        ASSERT_EQ(GameState.ClockSpeed, 1);
    }
    // The clock timer's 150 ms steps on the loop's clock, for that many milliseconds.
    void RunFor(int ms) {
        for (int t = 0; t < ms; t += 150) {
            fakeLoop.now += 150;
            window->tmrClockTimer();
        }
    }
    // Stop-icon boxes shown; the game's own messages of the night may come at any hour.
    int Boxes() const {
        int n = 0;
        for (const PromptCall& c : calls)
            n += c.Kind == "error";
        return n;
    }
    // Milliseconds of running clock until the autosave appears; -1 when it has not
    // appeared within the limit.
    int MsUntilAutosave(int limitMs) {
        for (int t = 0; t <= limitMs; t += 150) {
            if (fs::exists(AutosavePath())) return t;
            RunFor(150);
        }
        return -1;
    }
};

TEST_F(Keeping, TheAutosaveIsWrittenAtTheHourAfterAMinuteOfRunningClock) {
    OpenPlaying();
    RunFor(59'850);
    EXPECT_FALSE(fs::exists(AutosavePath())) << "written before the minute";
    // At normal speed an hour takes four steps: the save comes with the next one.
    bool written = false;
    for (int step = 0; step < 5 && !written; ++step) {
        const double before = GameState.GameTime;
        RunFor(150);
        written = fs::exists(AutosavePath());
        if (written) {
            EXPECT_NE(GameState.GameTime, before) << "written between hours";
            EXPECT_TRUE(Bytes(AutosavePath()) == EncodeGame(GameState)) << "not this game";
        }
    }
    EXPECT_TRUE(written);
    EXPECT_EQ(Boxes(), 0);

    // The next one a minute later, not at every hour in between.
    const std::string first = Bytes(AutosavePath());
    RunFor(30'000);
    EXPECT_TRUE(Bytes(AutosavePath()) == first);
    RunFor(31'000);
    EXPECT_FALSE(Bytes(AutosavePath()) == first);
}

TEST_F(Keeping, OnlyTimeWithTheClockRunningCounts) {
    OpenPlaying();
    RunFor(30'000);
    GameState.ClockSpeed = 0;
    RunFor(120'000);
    GameState.ClockSpeed = 2;
    // A command or a message window holds the clock.
    window->InTick = true;
    RunFor(120'000);
    window->InTick = false;
    // A stalled loop counts for a second at most.
    fakeLoop.now += 600'000;
    RunFor(28'000);
    EXPECT_FALSE(fs::exists(AutosavePath()));
    EXPECT_GE(MsUntilAutosave(3'000), 0);
}

TEST_F(Keeping, TheIntervalComesFromTheSettingsRead) {
    struct Case {
        const char* setting; // nullptr: missing
        int seconds;         // 0: only at exit
    } cases[] = {
        {nullptr, 60}, {"text", 60}, {"-5", 60}, {"10", 10}, {"1", 1}, {"0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "missing");
        window.reset();
        fs::remove(folder.Sub("config/Vostrane/QLB/1.0.reg"));
        if (c.setting && std::string(c.setting) == "text")
            WriteSettingText("AutosaveSeconds", "60 seconds");
        else if (c.setting)
            WriteSettingInt("AutosaveSeconds", std::stoi(c.setting));
        DeleteAutosave();
        OpenPlaying();
        const int ms = MsUntilAutosave(120'000);
        if (c.seconds == 0) {
            EXPECT_EQ(ms, -1);
            // Closing still saves.
            EXPECT_TRUE(window->FormCloseQuery());
            EXPECT_TRUE(fs::exists(AutosavePath()));
        } else {
            EXPECT_GE(ms, c.seconds * 1000);
            // Counting starts at the first timer step; then the next hour.
            EXPECT_LE(ms, c.seconds * 1000 + 750);
        }
        // The interval in use is written back, so the player finds its line.
        window.reset();
        EXPECT_EQ(ReadSettingInt("AutosaveSeconds"), c.seconds);
    }
}

TEST_F(Keeping, AFailedAutosaveIsLoggedOnceShowsNothingAndIsTriedAgain) {
    WriteSettingInt("AutosaveSeconds", 5);
    OpenPlaying();
    // A folder where the autosave goes makes every save there fail.
    fs::create_directories(AutosavePath());
    RunFor(16'000); // three intervals
    EXPECT_EQ(Boxes(), 0);
    EXPECT_EQ(Occurrences(Bytes(DebugLogPath()), "Autosave failed"), 1) << Bytes(DebugLogPath());

    fs::remove(AutosavePath());
    EXPECT_GE(MsUntilAutosave(6'000), 0);
    // The window's own hooks are back: a failed save to a named file shows its box.
    fs::create_directories(folder.Sub("save/folder.sav"));
    EXPECT_FALSE(SaveGame(folder.Sub("save/folder.sav")));
    ASSERT_EQ(Boxes(), 1);

    // A later failure is news again.
    calls.clear();
    fs::remove(AutosavePath());
    fs::create_directories(AutosavePath());
    RunFor(6'000);
    EXPECT_EQ(Boxes(), 0);
    EXPECT_EQ(Occurrences(Bytes(DebugLogPath()), "Autosave failed"), 2);
}

TEST_F(Keeping, NoAutosaveWithoutAPropertyOrAGame) {
    WriteSettingInt("AutosaveSeconds", 1);
    Open();
    // The clock stops at the first hour without a building; the player starts it again.
    const auto play = [this] {
        for (int step = 0; step < 40; ++step) {
            GameState.ClockSpeed = 1;
            RunFor(150);
        }
    };
    play(); // no game
    NewGameAt(1);
    play(); // a game without a building
    EXPECT_FALSE(fs::exists(AutosavePath()));
    Buy(0);
    play();
    EXPECT_TRUE(fs::exists(AutosavePath()));
}

TEST_F(Keeping, TheAutosaveCarriesTheSessionRecordingUpToIt) {
    WriteSettingInt("AutosaveSeconds", 1);
    OpenPlaying();
    // Morning, so no day ends (and writes the recording) before the autosave.
    GameState.GameTime = std::trunc(GameState.GameTime) + 8.0 / 24;
    inputs = {"Nightjar"};
    Palm(phRenameProperty);
    const std::string recording = folder.Sub("save/last-session.qlbr");
    ASSERT_EQ(Bytes(recording).find("Nightjar"), std::string::npos);
    ASSERT_GE(MsUntilAutosave(2'000), 0);
    EXPECT_NE(Bytes(recording).find("Nightjar"), std::string::npos);
}

// New Game and Load Game over a game that has changed since it was kept.
class LeavingUnsavedPlay : public Keeping {
protected:
    void SetUp() override {
        OpenPlaying();
        RunFor(1'200); // two hours
        PalmScreen->SetMode(pmMainMenu);
        GameState.ClockSpeed = 2;
        sounds.clear();
    }
    struct Snapshot {
        int32_t Cash;
        double Time;
        int Speed;
        uint8_t Mode;
        int Properties;
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot Now() {
        return {GameState.Cash, GameState.GameTime, GameState.ClockSpeed, PalmScreen->mData.Mode,
                GameState.PropertyCount()};
    }
};

TEST_F(LeavingUnsavedPlay, OnlyYesLeavesTheRunningGame) {
    struct Case {
        int answer;
        bool leaves;
    } cases[] = {{mrOk, false}, {mrCancel, false}, {mrNo, false}, {mrYes, true}};
    for (const uint8_t command : {phMenuNewGame, phMenuLoadGame}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "command " << int(command) << " answer " << c.answer);
            PalmScreen->SetMode(pmMainMenu);
            calls.clear();
            answers = {c.answer};
            const Snapshot before = Now();
            Palm(command);
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(calls[0].Kind, "question");
            EXPECT_EQ(calls[0].Text, LeaveText);
            EXPECT_EQ(calls[0].Caption, "Quelbrin");
            if (command == phMenuNewGame) {
                EXPECT_EQ(calls.size(), 1u);
                EXPECT_EQ(PalmScreen->mData.Mode, c.leaves ? pmNewGame : pmMainMenu);
            } else {
                // The dialog is cancelled (no file), so the game stays either way.
                EXPECT_EQ(Kinds(), c.leaves ? (std::vector<std::string>{"question", "load"})
                                            : std::vector<std::string>{"question"});
            }
            if (!c.leaves) {
                EXPECT_TRUE(Now() == before);
            }
            EXPECT_TRUE(window->UnsavedPlay());
        }
    }
}

TEST_F(LeavingUnsavedPlay, NoQuestionRightAfterANamedSaveOrALoad) {
    file = folder.Sub("save/evening.sav");
    Palm(phMenuSaveGame);
    ASSERT_TRUE(fs::exists(*file));
    EXPECT_FALSE(window->UnsavedPlay());

    // Load Game right after the save: the dialog comes at once.
    calls.clear();
    Palm(phMenuLoadGame);
    EXPECT_EQ(Kinds(), std::vector<std::string>{"load"});
    // The load itself is kept: New Game asks nothing either.
    calls.clear();
    PalmScreen->SetMode(pmMainMenu);
    Palm(phMenuNewGame);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(PalmScreen->mData.Mode, pmNewGame);

    // An hour after the load it asks again.
    PalmScreen->SetMode(pmMainMenu);
    RunFor(600);
    calls.clear();
    answers = {mrNo};
    Palm(phMenuNewGame);
    EXPECT_EQ(Kinds(), std::vector<std::string>{"question"});
}

TEST_F(LeavingUnsavedPlay, AFailedSaveKeepsAsking) {
    fs::create_directories(folder.Sub("save/folder.sav"));
    file = folder.Sub("save/folder.sav");
    Palm(phMenuSaveGame);
    EXPECT_TRUE(window->UnsavedPlay());
}

TEST_F(LeavingUnsavedPlay, ContinueCountsAsALoad) {
    ASSERT_TRUE(SaveGame(AutosavePath()));
    EXPECT_TRUE(window->UnsavedPlay()) << "the autosave keeps nothing";
    Palm(phMenuContinue);
    EXPECT_FALSE(window->UnsavedPlay());
}

TEST_F(LeavingUnsavedPlay, WithoutABuildingThereIsNothingToLose) {
    answers = {mrYes};
    PalmScreen->SetMode(pmMainMenu);
    NewGameAt(2);
    ASSERT_EQ(GameState.PropertyCount(), 0);
    GameState.ClockSpeed = 1;
    RunFor(1'200);
    calls.clear();
    PalmScreen->SetMode(pmMainMenu);
    Palm(phMenuLoadGame);
    EXPECT_EQ(Kinds(), std::vector<std::string>{"load"});
}

// What changes a kept game, and what does not.
class KeptGame : public Keeping {
protected:
    void SetUp() override {
        OpenPlaying();
        ASSERT_GE(GameState.CharacterCount(), 2);
        GameState.Characters[0]->Viewed = 1;
        GameState.Characters[1]->Viewed = 0;
        file = folder.Sub("save/kept.sav");
        Palm(phMenuSaveGame);
        ASSERT_FALSE(window->UnsavedPlay());
        calls.clear();
    }
};

TEST_F(KeptGame, AnHourOrAChangingCommandCountsButLookingDoesNot) {
    struct Case {
        const char* what;
        std::function<void()> act;
        bool changes;
    } cases[] = {
        {"nothing", [] {}, false},
        {"scrolling and tabs",
         [this] {
             PalmScreen->SetMode(pmReport);
             Palm(phScrollDown);
             Palm(phTabStatistics);
             window->FormMouseMove(0, 300, 300);
         },
         false},
        {"a refused purchase", [this] { Buy(5); }, false},
        {"a clock step short of the hour", [this] { RunFor(300); }, false},
        {"a character seen before",
         [this] {
             Ruler->mTab = rtCandidates;
             window->ShowRulerItem(0);
         },
         false},
        {"an hour", [this] { RunFor(600); }, true},
        {"an admission fee", [this] { Palm(phAdmissionFee, 3); }, true},
        {"a character not seen before",
         [this] {
             Ruler->mTab = rtCandidates;
             window->ShowRulerItem(1);
         },
         true},
    };
    const std::string kept = Bytes(*file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers = {mrYes};
        Palm(phMenuLoadGame); // the kept file again
        window->TickCounter = 0;
        ASSERT_FALSE(window->UnsavedPlay());
        GameState.ClockSpeed = 1;
        c.act();
        EXPECT_EQ(window->UnsavedPlay(), c.changes);
        calls.clear();
        answers = {mrNo};
        PalmScreen->SetMode(pmMainMenu);
        Palm(phMenuNewGame);
        EXPECT_EQ(Kinds(),
                  c.changes ? std::vector<std::string>{"question"} : std::vector<std::string>{});
    }
    EXPECT_TRUE(Bytes(*file) == kept);
}

} // namespace
