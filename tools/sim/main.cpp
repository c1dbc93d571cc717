// quelbrin-sim: the real core, run headless from the folder of its executable
// with a scripted player.
#include "Options.h"
#include "SimHost.h"
#include "SimRun.h"

#include "model/Game.h"
#include "persist/GameStartup.h"
#include "persist/Recording.h"
#include "sim/Startup.h"
#include "sim/Stats.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Flushes stdout first so any output already printed comes out before the message on stderr; shuts
// the game down and gives exit code 1.
int Fail(const std::string& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "quelbrin-sim: %s\n", message.c_str());
    GameShutdown();
    return 1;
}

// Reads the whole file in binary; on a file that cannot be opened it returns false and leaves
// bytes unchanged.
bool ReadBytes(const std::string& path, std::string& bytes) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    bytes = s.str();
    return true;
}

int Replay(SimRun& run) {
    Recording rec;
    std::string error;
    // A read failure returns 1 directly, not through Fail, because GameStartup has not run yet.
    if (!ReadRecording(run.Options.ReplayFile, rec, error)) {
        std::fprintf(stderr, "quelbrin-sim: %s\n", error.c_str());
        return 1;
    }
    // The seed comes from the recording, not the options, so startup must wait until the recording
    // is read.
    run.Seed = rec.Seed;
    GameStartup(run.Seed);
    if (!ReplayRecording(run, rec, error)) return Fail(run.Options.ReplayFile + ": " + error);
    int rc = 0;
    // A failed save still prints the summary; only the exit code becomes 1.
    if (!run.Options.SaveFile.empty() && !SimSaveGame(run.Options.SaveFile)) rc = 1;
    std::printf("%s\n", SummaryLine(run).c_str());
    std::fflush(stdout);
    GameShutdown();
    return rc;
}

} // namespace

int main(int argc, char** argv) {
    SimRun run;
    std::string error;
    std::vector<std::string> args(argv + 1, argv + argc);
    // Exit codes: 2 for bad arguments, 1 for a failed run, 0 otherwise.
    if (!ParseSimOptions(args, run.Options, error)) {
        std::fprintf(stderr, "quelbrin-sim: %s\n%s\n", error.c_str(), SimUsage);
        return 2;
    }
    const SimOptions& o = run.Options;
    if (o.Help) {
        std::printf("%s\n", SimUsage);
        return 0;
    }
    if (!o.LoadFile.empty() && (o.StartDay || o.Difficulty)) {
        std::fprintf(stderr,
                     "quelbrin-sim: --date and --difficulty set up a new game; a loaded "
                     "game keeps its own\n%s\n",
                     SimUsage);
        return 2;
    }

    InstallSimHost();
    // A replay returns here, so --load, --record and --catalogue are not used with it.
    if (!o.ReplayFile.empty()) return Replay(run);
    // Without --seed the current time is the seed.
    run.Seed = o.Seed ? *o.Seed : static_cast<uint32_t>(std::time(nullptr));
    GameStartup(run.Seed);

    if (o.Catalogue) {
        PrintCatalogue();
        GameShutdown();
        return 0;
    }

    int rc = 0;
    SessionRecorder recorder;
    if (!o.LoadFile.empty()) {
        std::string bytes;
        // The save's bytes are read only when recording, before loading, so the recording carries
        // the loaded game; otherwise bytes stays empty.
        if (!o.RecordFile.empty() && !ReadBytes(o.LoadFile, bytes))
            return Fail("cannot read " + o.LoadFile);
        if (!SimLoadGame(o.LoadFile)) {
            GameShutdown();
            return 1;
        }
        recorder.StartLoaded(run.Seed, bytes);
    } else {
        // Never NewGame itself: that deletes the player's autosave.
        GameState.Difficulty = static_cast<uint8_t>(o.Difficulty.value_or(0));
        const int32_t day = o.StartDay ? *o.StartDay : LocalDayNumber();
        NewGameOnDay(day);
        recorder.StartNew(run.Seed, GameState.Difficulty, day);
    }
    // RunDays records only when --record was given.
    if (!o.RecordFile.empty()) run.Recorder = &recorder;

    ResetGameStats();
    RunDays(run);
    if (run.Recorder) {
        recorder.Finish();
        std::string error;
        // A failed write returns 1 through Fail, skipping the save and the summary.
        if (!WriteRecording(o.RecordFile, recorder.Current(), error)) return Fail(error);
    }

    if (!o.SaveFile.empty() && !SimSaveGame(o.SaveFile)) rc = 1;
    std::printf("%s\n", SummaryLine(run).c_str());
    std::fflush(stdout);
    GameShutdown();
    return rc;
}
