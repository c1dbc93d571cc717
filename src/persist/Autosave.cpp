#include "persist/Autosave.h"

#include "persist/DataFolder.h"
#include "persist/SaveGame.h"
#include "persist/Settings.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

std::string SaveFolder() {
    std::string folder = DataFolder() + "save/";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

std::string AutosavePath() {
    return SaveFolder() + "autosave.sav";
}

void DeleteAutosave() {
    // A folder that happens to carry the autosave's name is the player's, not ours.
    std::error_code ec;
    const std::string path = AutosavePath();
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) return;
    std::filesystem::remove(path, ec);
}

bool AutosaveExists() {
    std::error_code ec;
    return std::filesystem::is_regular_file(AutosavePath(), ec);
}

int AutosaveSecondsSetting() {
    const std::optional<std::int32_t> v = Settings().ReadInt("AutosaveSeconds");
    if (!v || *v < 0) return DefaultAutosaveSeconds;
    return *v;
}

bool SaveGameQuietly(const std::string& path, std::string& error) {
    error = SaveGameFailure(path);
    return error.empty();
}

void AutosaveSchedule::Note(std::uint64_t nowMs, bool running) {
    // A loop that stalled (a suspended process, a slow disk) is not time played:
    // one timer step counts for at most a second.
    constexpr std::uint64_t MaxStepMs = 1000;
    if (mHasLast && running && nowMs > mLastMs) mRunMs += std::min(nowMs - mLastMs, MaxStepMs);
    mLastMs = nowMs;
    mHasLast = true;
}

bool AutosaveSchedule::Due() const {
    return mSeconds > 0 && mRunMs >= static_cast<std::uint64_t>(mSeconds) * 1000;
}
