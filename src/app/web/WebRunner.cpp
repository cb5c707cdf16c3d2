// The browser's front end: the page owns the loop, so each requestAnimationFrame callback runs
// exactly one frame, and the run ends by cancelling the loop and telling the page
// (Module.onGameExit) instead of returning from main. The page's CSS sizes the canvas; SDL
// keeps its pixels at that size times the device pixel ratio. The page reaches the loop through
// the exported functions below (src/app/web/lifecycle.js).
#include "app/WindowRunner.h"
#include "app/web/WebLoop.h"
#include "core/Utils.h"
#include "flow/GameManager.h"
#include "runners/PlayerController.h"
#include "ui/UIController.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <fmt/format.h>

#include <cstdio>
#include <limits>
#include <string>

namespace {

constexpr const char* kCanvas = "#canvas";

// Lives for the rest of the page: main's frame is never returned to.
WebLoop loop;

// The page names what is missing instead of leaving a blank screen.
void ReportNoGraphics(const std::string& error) {
    std::fprintf(stderr, "vaulter: %s\n", error.c_str());
    EM_ASM({ if (Module.onGameNoGraphics) Module.onGameNoGraphics(UTF8ToString($0)); }, error.c_str());
}

EM_BOOL OnContextLost(int, const void*, void*) {
    loop.LoseGraphics();
    return EM_TRUE;  // the default would refuse to restore the context
}

EM_BOOL OnContextRestored(int, const void*, void*) {
    std::string error;
    if (!loop.RestoreGraphics(&error)) ReportNoGraphics(error);
    return EM_TRUE;
}

}  // namespace

extern "C" {

// Called by the page when it is hidden (1) and shown again or tapped on (0).
EMSCRIPTEN_KEEPALIVE void vaulter_set_paused(int paused) { loop.SetPaused(paused != 0); }

// The seconds left of the level in play, or -1 outside one (menus, end screens).
EMSCRIPTEN_KEEPALIVE float vaulter_level_clock() {
    const GameManager* manager = GameManager::Instance();
    const UIController* ui = UIController::Instance();
    if (!manager || !ui || manager->gameState != GameState::GameStart) return -1.0f;
    return ui->timePlay;
}

// For a thumb that steers from outside (the browser test): "x z x z n", the player's runner and
// the nearest gem still on the map in world x and z, and the gems taken this run; empty outside a
// level or with no gem left.
EMSCRIPTEN_KEEPALIVE const char* vaulter_steer_probe() {
    static std::string probe;
    probe.clear();
    const GameManager* manager = GameManager::Instance();
    if (!manager || manager->gameState != GameState::GameStart || !PlayerController::Instance) return probe.c_str();
    const engine::Vector3 player = PlayerController::Instance->transform()->position();
    float nearest = std::numeric_limits<float>::max();
    for (const engine::Ref<engine::GameObject>& gem : *manager->listsDiamond) {
        if (!gem || !gem->activeInHierarchy()) continue;
        const engine::Vector3 at = gem->transform()->position();
        const float distance = (at.x - player.x) * (at.x - player.x) + (at.z - player.z) * (at.z - player.z);
        if (distance >= nearest) continue;
        nearest = distance;
        probe = fmt::format("{} {} {} {} {}", player.x, player.z, at.x, at.z, Utils::DiamondGameplay);
    }
    return probe.c_str();
}

}  // extern "C"

int RunWindowed(engine::World& world, const AppOptions& options, RunRecorder* recorder) {
    std::string error;
    if (!loop.Open(world, options, recorder, &error)) {
        ReportNoGraphics(error);
        return kExitNoWindow;
    }
    emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_FALSE, OnContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_FALSE, OnContextRestored);
    // Simulating an infinite loop leaves main without returning, so its world and services live on.
    emscripten_set_main_loop_arg([](void*) { loop.RunFrame(); }, nullptr, 0, 1);
    return 0;  // not reached
}
