// The game's own frame cost on the busiest level of the default table (six gems, every booster
// and trap kind) while the bot plays, with the bot's planning timed apart from the game, and how
// much faster than real time headless autoplay goes. Logic, physics and animation only: no
// window, no GL. Times are the thread's CPU time, so other work on the machine counts less; the
// frame benches play a fixed number of frames of one seeded run, so that every repetition and
// every build times the same moments of play (a time-chosen count would mix in other levels).
//   GameFrame/runners:N   one frame, bot excluded, with the player and N-1 chasers (4 is the
//                         game's most: three chasers; more go past the game's cap to show scaling)
//   BotPlanning           the bot's work per frame, amortised over its replans
//   HeadlessAutoplay20    twenty autoplayed level runs, menus and replays included
#include "PlayingGame.h"
#include "bot/AutoplayBot.h"
#include "platform/device/Device.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

namespace {

constexpr float kFrame = PlayingGame::kFrame;
constexpr int kGameRunners = PlayingGame::kChasers + 1;  // the game's most
constexpr int kTimedFrames = 6000;                        // 100 s of play

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The busiest level with the bot playing, its component switched off so that each frame can run
// it apart from the world.
struct AutoplayedGame : PlayingGame {
    explicit AutoplayedGame(int levels = 0)
        : PlayingGame(levels), bot(autoplay->gameObject()->GetComponent<AutoplayBot>()) {
        bot->SetEnabled(false);
    }

    // The bot's turn, then the world's frame; returns the CPU seconds of each. Apart from each
    // other so that a profiler can collect either (valgrind --toggle-collect='*TimedWorldFrame*').
    std::pair<double, double> TimedFrame() {
        engine::AdSdk::Instance().Update(kFrame);
        const double start = ThreadSeconds();
        TimedBotTurn();
        const double botDone = ThreadSeconds();
        TimedWorldFrame();
        return {botDone - start, ThreadSeconds() - botDone};
    }
    [[gnu::noinline]] void TimedBotTurn() { bot->Update(); }
    [[gnu::noinline]] void TimedWorldFrame() { world.Frame(kFrame); }

    // Frames until a level is being played, then chasers added up to `runners` in all. Past the
    // game's cap the enemy count is wound back for each addition: a bench hook, not a game rule.
    void UntilPlaying(int runners) {
        GameManager* manager = nullptr;
        while (!(manager = PlayingLevel())) {
            bot->Update();
            Frame();
        }
        const int kept = manager->countEnemy;
        for (int added = static_cast<int>(manager->enemys.size()); added < runners - 1; ++added) {
            manager->countEnemy = std::min(manager->countEnemy, kGameRunners - 2);
            manager->InstanceEnemy(true);
        }
        manager->countEnemy = std::max(kept, manager->countEnemy);
    }

    AutoplayBot* bot;
};

// Plays frames of the busiest level with `runners` runners and reports either the world's share of
// each frame or the bot's. A run that ends is replayed; the wait for the next level is not timed.
void PlayTimed(benchmark::State& state, int runners, bool timeTheBot) {
    AutoplayedGame game;
    game.UntilPlaying(runners);
    for (auto _ : state) {
        const auto [bot, world] = game.TimedFrame();
        state.SetIterationTime(timeTheBot ? bot : world);
        if (!game.PlayingLevel()) game.UntilPlaying(runners);
    }
}

void BM_GameFrame(benchmark::State& state) { PlayTimed(state, static_cast<int>(state.range(0)), false); }
BENCHMARK(BM_GameFrame)
    ->ArgName("runners")
    ->DenseRange(1, 7)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_BotPlanning(benchmark::State& state) { PlayTimed(state, kGameRunners, true); }
BENCHMARK(BM_BotPlanning)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Twenty autoplayed level runs from a fresh start to the quit, against the wall clock.
void BM_HeadlessAutoplay20(benchmark::State& state) {
    constexpr int kLevels = 20;
    double simulated = 0;
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            AutoplayedGame game(kLevels);
            game.bot->SetEnabled(true);
            while (!engine::Application::QuitRequested()) {
                game.Frame();
                simulated += kFrame;
            }
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["times_real_time"] = simulated / wall;
}
BENCHMARK(BM_HeadlessAutoplay20)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
