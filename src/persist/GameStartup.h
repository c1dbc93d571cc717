// The program's start-up, shut-down and new game: the debug log, its banner and
// the autosave around the simulation's own start-up.
#pragma once

#include <cstdint>
#include <optional>

// Connects the model's error report to ReportError, empties a debug log above
// 10000 bytes, writes the banner (followed by where the saves and the log went,
// when that is not the program's folder), then starts the simulation: seeds the
// generator (from the clock unless a seed is given), loads the building files and
// builds the descriptions; leaves an empty state with no game in progress.
void GameStartup(std::optional<uint32_t> seed = std::nullopt);
void GameShutdown();

// A new game at GameState.Difficulty, starting at 00:30 of today's local date;
// the old game's autosave is deleted.
void NewGame();
