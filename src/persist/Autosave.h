// The automatic save file: the data folder (persist/DataFolder.h) + "save/autosave.sav",
// and when the running game writes it.
#pragma once

#include <cstdint>
#include <string>

// The folder of the saves, created when missing; with a trailing '/'.
std::string SaveFolder();
std::string AutosavePath();
// A missing file or a failure is ignored; a folder of that name is left alone.
void DeleteAutosave();
bool AutosaveExists();

// The seconds of running clock between two autosaves when the setting is missing.
inline constexpr int DefaultAutosaveSeconds = 60;
// The "AutosaveSeconds" setting as read: missing, not a number or negative gives
// the default; 0 means the autosave is written only when the game closes.
int AutosaveSecondsSetting();

// SaveGame without the stop-icon box: a failure comes back as its text instead,
// so a save made during play never stops the game with a window.
bool SaveGameQuietly(const std::string& path, std::string& error);

// Counts the real time the game clock has run since the last autosave.
class AutosaveSchedule {
public:
    explicit AutosaveSchedule(int seconds = DefaultAutosaveSeconds) : mSeconds(seconds) {}
    // At every clock timer: the time in milliseconds and whether the clock may run
    // (not paused, not held by a command or a message window).
    void Note(std::uint64_t nowMs, bool running);
    // The interval has passed; the autosave waits for the next hour tick.
    bool Due() const;
    // Counting starts again, after a save or a failed one (retried an interval later).
    void Restart() { mRunMs = 0; }
    int Seconds() const { return mSeconds; }
    std::uint64_t RunMs() const { return mRunMs; }

private:
    int mSeconds;
    std::uint64_t mRunMs = 0;
    std::uint64_t mLastMs = 0;
    bool mHasLast = false;
};
