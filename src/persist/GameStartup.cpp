#include "persist/GameStartup.h"

#include "model/GameHost.h"
#include "model/GameInfo.h"
#include "persist/Autosave.h"
#include "persist/DataFolder.h"
#include "persist/DebugLog.h"
#include "sim/Startup.h"

#include <ctime>
#include <string>

namespace {

constexpr unsigned long long LogSizeLimit = 10000;

std::string LocalDateTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

} // namespace

void GameStartup(std::optional<uint32_t> seed) {
    // Bad building files and full tables are reported before the game is running.
    SetModelErrorReport(ReportError);
    SeedStartup(seed);
    EmptyDebugLogIfLarger(LogSizeLimit);
    AppendDebugLine(std::string("*** ") + GameName + " v." + GameVersion + " has started on " +
                    LocalDateTimeText() + " ***");
    if (const std::string note = DataFolderNote(); !note.empty()) AppendDebugLine(note);
    SimulationStartup();
}

void GameShutdown() {
    AppendDebugLine("*** Quitting the game... ***");
    SimulationShutdown();
}

void NewGame() {
    NewGameOnDay(LocalDayNumber());
    // The old game's autosave would otherwise come back on the next start.
    DeleteAutosave();
}
