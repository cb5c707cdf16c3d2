// The game's own frame cost on the busiest level of the default table (six gems, every booster
// and trap kind) with three chasers while the bot plays, and how much faster than real time a
// headless level run goes. Logic, physics and animation only: no window, no GL.
#include "PlayingGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr float kFrame = PlayingGame::kFrame;

void BM_LevelFrameThreeChasers(benchmark::State& state) {
    PlayingGame game;
    game.UntilPlaying();
    for (auto _ : state) {
        game.world.Frame(kFrame);
        if (game.PlayingLevel()) continue;
        // The run ended: the bot replays; the wait for the next level is not a play frame.
        state.PauseTiming();
        game.UntilPlaying();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelFrameThreeChasers)->Unit(benchmark::kMicrosecond);

// A minute of play, menus and replays included, against the wall clock.
void BM_HeadlessSpeed(benchmark::State& state) {
    constexpr int kFrames = 3600;
    double simulated = 0;
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PlayingGame game;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) game.world.Frame(kFrame);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += kFrames * kFrame;
    }
    state.counters["times_real_time"] = simulated / wall;
}
BENCHMARK(BM_HeadlessSpeed)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
