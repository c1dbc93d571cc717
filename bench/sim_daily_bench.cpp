// The daily update of a full game (6 properties, 50 groups each, every one of the
// 20 positions filled, 180 characters) and one hour tick without a day change.
#include "FullGame.h"
#include "sim/Clock.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DailyUpdateFullGame(benchmark::State& state) {
    FullGame game;
    game.Restore();
    // What a day starts from: shown beside the time so a thinner game is noticed.
    int64_t groups = 0, employed = 0;
    for (const auto& p : GameState.Properties)
        groups += p->GroupCount;
    for (const auto& c : GameState.Characters)
        employed += c->Employed;
    state.counters["groups"] = static_cast<double>(groups);
    state.counters["employed"] = static_cast<double>(employed);
    state.counters["characters"] = GameState.CharacterCount();
    for (auto _ : state) {
        state.PauseTiming();
        game.Restore();
        state.ResumeTiming();
        DailyUpdate();
    }
}
BENCHMARK(BM_DailyUpdateFullGame)->Unit(benchmark::kMicrosecond);

void BM_HourTickWithoutDayChange(benchmark::State& state) {
    FullGame game;
    game.Restore();
    const double midMorning = static_cast<int32_t>(game.Time) + 9.5 / 24;
    for (auto _ : state) {
        GameState.GameTime = midMorning;
        HourTick();
    }
}
BENCHMARK(BM_HourTickWithoutDayChange);

} // namespace
