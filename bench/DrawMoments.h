#pragma once
// Two seeded moments of the game drawn at the phone size 540x960, for the drawing benchmarks:
// the main screen with its costume turning (before PLAY), and the busiest level with three chasers
// while the bot plays. Each moves on by fixed frames, so two builds draw the very same frames.
#include "BenchWindow.h"
#include "PlayingGame.h"

#include <memory>

namespace draw_bench {

constexpr int kWidth = PictureWindow::kWidth, kHeight = PictureWindow::kHeight;
enum MomentArg { kMainScreen = 0, kLevel = 1 };

class Moment {
public:
    virtual ~Moment() = default;
    virtual engine::World& world() = 0;
    virtual void Advance() = 0;
};

// The main screen as a player sees it first: no bot presses PLAY. The game scene loads at 3 s; by
// 5 s the screen has settled.
class MainScreen : public Moment {
public:
    MainScreen() {
        StartGame(world_);
        for (int i = 0; i < kSettleFrames; ++i) Advance();
    }
    engine::World& world() override { return world_; }
    void Advance() override { world_.Frame(PlayingGame::kFrame); }

private:
    static constexpr int kSettleFrames = 300;
    RunServices services_{RunOptions::Seeded(7)};
    engine::World world_;
};

// Far enough into the level for every chaser to be on the move.
class Level : public Moment {
public:
    Level() {
        game_.UntilPlaying();
        for (int i = 0; i < kSettleFrames; ++i) Advance();
    }
    engine::World& world() override { return game_.world; }
    void Advance() override {
        game_.Frame();
        if (!game_.PlayingLevel()) game_.UntilPlaying();
    }

private:
    static constexpr int kSettleFrames = 240;
    PlayingGame game_;
};

inline std::unique_ptr<Moment> MakeMoment(int arg) {
    if (arg == kMainScreen) return std::make_unique<MainScreen>();
    return std::make_unique<Level>();
}

// A hidden window and its renderer (null when the benchmark is skipped).
struct Drawing {
    std::unique_ptr<PictureWindow> picture;
    engine::Renderer* renderer = nullptr;

    explicit Drawing(benchmark::State& state) : picture(OpenBenchWindow(state)) {
        if (picture) renderer = &picture->renderer();
    }

    // Scene, UI and the present that makes the rasteriser finish.
    void Frame(engine::World& world) {
        picture->Draw(world, true);
        picture->window().Present();
    }
};

}  // namespace draw_bench
