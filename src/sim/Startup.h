// The simulation's start-up and shut-down, a new game and the generation of people.
#pragma once

#include <cstdint>
#include <optional>

// The simulation's part of start-up: seeds the generator (from the clock unless a
// seed is given), loads the building files and builds the descriptions; leaves an
// empty state with no game in progress. The program's start-up calls it.
void SimulationStartup(std::optional<uint32_t> seed);
void SimulationShutdown();

// A new game at GameState.Difficulty, starting at 00:30 of the given day number;
// the autosave is left alone, so quelbrin-sim never touches the player's files.
void NewGameOnDay(int32_t dayNumber);
// Today's local date as a day number.
int32_t LocalDayNumber();

// Starting cash by difficulty 0..3 (80000, 50000, 35000, 25000); 0 for any other value.
int32_t StartingCashFor(int difficulty);
// What arriving visitors spend, by difficulty: 1.5, 1.0, 0.85, 0.7; 1.0 for any other value.
double VisitorSpendingFactor(int difficulty);

void GenerateCharacters();
void AddRandomCandidate();
