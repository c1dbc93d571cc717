// The game clock, the hour tick and the daily update.
#pragma once

#include "model/Gamedata.h"

#include <cstdint>
#include <functional>

// The clock timer's logic; the window's 150 ms timer calls OnTimer. The window
// also sets InTick while it carries out a command, and repaints after each call.
struct GameClock {
    bool InTick = false;
    int32_t TickCounter = 0;
    void OnTimer();
};

void HourTick();
// Hears each hour tick just before (false) and just after (true) it runs; the
// session recorder counts them. An empty function stops listening.
void SetHourTickObserver(std::function<void(bool done)> observer);
void DailyUpdate();
