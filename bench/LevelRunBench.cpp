// The game's own frame cost on the busiest level of the default table (six gems, every booster
// and trap kind) with three chasers while the bot plays, and how much faster than real time a
// headless level run goes. Logic, physics and animation only: no window, no GL.
#include "bot/Autoplay.h"
#include "data/PlayerPrefsController.h"
#include "flow/GameManager.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "run/RunServices.h"
#include "scenes/GameScenes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr float kFrame = 1 / 60.0f;
constexpr int kBusiestLevel = 30;  // record index: 6 gems, 5 boosters, 4 traps
constexpr int kChasers = 3;

// A fresh install that has completed the levels before the busiest one, with the bot playing.
struct AutoplayedGame {
    AutoplayedGame() {
        PlayerPrefsController::SetLevel(kBusiestLevel);
        StartGame(world);
        StartAutoplay(0, [](const std::string&) {});
    }

    GameManager* PlayingLevel() const {
        GameManager* manager = GameManager::Instance();
        return manager && manager->gameState == GameState::GameStart ? manager : nullptr;
    }

    // Frames until a level is being played, with every chaser the level can have.
    GameManager& UntilPlaying() {
        GameManager* manager = nullptr;
        while (!(manager = PlayingLevel())) world.Frame(kFrame);
        for (int added = static_cast<int>(manager->enemys.size()); added < kChasers; ++added) {
            manager->InstanceEnemy(true);
        }
        return *manager;
    }

    RunServices services{RunOptions::Seeded(7)};
    engine::World world;
};

void BM_LevelFrameThreeChasers(benchmark::State& state) {
    AutoplayedGame game;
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
        AutoplayedGame game;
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
