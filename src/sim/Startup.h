// The simulation's start-up and shut-down, a new game and the generation of people.
#pragma once

#include <cstdint>
#include <optional>

// The simulation's part of start-up, in two steps the program's start-up calls
// around its debug-log banner: first the generators are seeded (from the clock
// unless a seed is given), then the building files are loaded and the
// descriptions built, leaving an empty state with no game in progress.
void SeedStartup(std::optional<uint32_t> seed);
void SimulationStartup();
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
