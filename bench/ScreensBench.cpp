// The UI's share of a frame with every screen of the game scene built, one screen showing at a
// time: the main screen, the HUD mid-level, the win screen with its new item, the loss screen.
//   ScreensUiPlan/<screen>   laying out and gathering the UI draw list on the CPU (target ≤ 150 µs)
// Each reports the UI's draw calls: runs of quads that share a texture (target ≤ 100).
#include "flow/GameManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/ui/UiSystem.h"
#include "run/RunServices.h"
#include "scenes/GameScenes.h"
#include "ui/UIController.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace engine;

constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1 / 60.0f;

enum Screen { kMain, kHud, kWin, kLoss };

int DrawRuns(const UiDrawList& list) {
    int runs = 0;
    const Texture* last = nullptr;
    bool first = true;
    for (const UiQuad& quad : list.quads) {
        if (first || quad.texture.get() != last) ++runs;
        last = quad.texture.get();
        first = false;
    }
    return runs;
}

struct GameScene {
    static RunOptions Options() {
        RunOptions options;
        options.screenWidth = kWidth;
        options.screenHeight = kHeight;
        options.adFill = AdFill::None;  // no ad covers the screens
        return options;
    }

    RunServices services{Options()};
    World world;

    explicit GameScene(Screen screen) {
        UiSystem::For(world).SetScreenSize(kWidth, kHeight);
        StartGame(world);
        Run(4.5f);  // the loading scene hands over; the main screen pops in
        UIController* ui = UIController::Instance();
        GameManager* manager = GameManager::Instance();
        if (screen == kMain || !ui || !manager) return;
        ui->GameStart();
        Run(8.0f);  // the start sequence, then play
        if (screen == kWin) manager->GameWin();
        if (screen == kLoss) manager->GameOver();
        Run(3.0f);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            services.ads().Update(kFrame);
            world.Frame(kFrame);
        }
    }
};

void BM_ScreensUiPlan(benchmark::State& state) {
    GameScene scene(static_cast<Screen>(state.range(0)));
    UiDrawList list;
    for (auto _ : state) {
        list = BuildUiDrawList(scene.world, kWidth, kHeight);
        benchmark::DoNotOptimize(list.quads.data());
    }
    state.counters["draw_calls"] = DrawRuns(list);
    state.counters["quads"] = static_cast<double>(list.quads.size());
}
BENCHMARK(BM_ScreensUiPlan)->Arg(kMain)->Arg(kHud)->Arg(kWin)->Arg(kLoss)->Unit(benchmark::kMicrosecond);

}  // namespace
