// Pictures of the runners' moves in real play: the bot plays level runs and the first frame of a
// climb, a vault, a slide and a close chase is saved, through the game's own camera and HUD.
//   xvfb-run -a ./build/tools/action-shots --out docs/screenshots --seed 3
#include "bot/Autoplay.h"
#include "flow/GameManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/PngFile.h"
#include "platform/window/Window.h"
#include "run/RunServices.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "runners/RunnerAnimatorNames.h"
#include "scenes/GameScenes.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;
constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1 / 60.0f;
// A chaser this close behind, but not yet on the player.
constexpr float kChaseNearest = 0.12f;
constexpr float kChaseFarthest = 0.35f;

struct Shot {
    std::string file;
    float holdSeconds;  // how long the move must have lasted: the picture shows it under way
    std::function<bool(const PlayerController&)> showing;
    float heldFor = 0;
    bool saved = false;
};

bool InState(const PlayerController& player, std::string_view state) { return player.checkAnimPlay(state); }

bool ChaserClose(const PlayerController& player) {
    const GameManager* manager = GameManager::Instance();
    if (!manager) return false;
    for (const auto& object : manager->enemys) {
        const Enemy* enemy = object ? object->GetComponent<Enemy>() : nullptr;
        if (!enemy || !enemy->_isLive || !enemy->_isChase) continue;
        const float distance = Vector3::Distance(enemy->transform()->position(), player.transform()->position());
        if (distance > kChaseNearest && distance < kChaseFarthest) return true;
    }
    return false;
}

std::vector<Shot> Shots() {
    namespace State = RunnerAnimator::State;
    return {
        {"climb.png", 0.3f, [](const PlayerController& p) { return p.leoTuong && !p.endLeoTuong; }},
        {"vault.png", 0.15f, [](const PlayerController& p) { return InState(p, State::Vault); }},
        {"slide.png", 0.15f, [](const PlayerController& p) { return InState(p, State::Slide); }},
        {"chase.png", 0.4f, ChaserClose},
    };
}

bool Save(Renderer& renderer, World& world, const std::filesystem::path& path) {
    renderer.DrawScene(world, kWidth, kHeight);
    renderer.DrawUi(BuildUiDrawList(world, kWidth, kHeight));
    std::string error;
    if (!WritePng(path, renderer.ReadPixels(), &error)) {
        std::fprintf(stderr, "action-shots: %s\n", error.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays with the bot and saves a climb, a vault, a slide and a chase as PNG files"};
    std::filesystem::path out = "docs/screenshots";
    unsigned long long seed = 3;
    float minutes = 5;
    app.add_option("--out", out, "Folder for the PNG files");
    app.add_option("--seed", seed, "Seed of the game's random numbers");
    app.add_option("--minutes", minutes, "Play time to look for the moves in");
    CLI11_PARSE(app, argc, argv);
    std::filesystem::create_directories(out);

    std::string error;
    auto window = Window::Open({{kWidth, kHeight}, "action-shots", true}, &error);
    auto renderer = window ? Renderer::Create(&error) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "action-shots: %s\n", error.c_str());
        return 4;
    }
    RunOptions run;
    run.seed = seed;
    run.screenWidth = kWidth;
    run.screenHeight = kHeight;
    RunServices services(std::move(run));

    World world;
    StartGame(world);
    StartAutoplay(0, [](const std::string&) {});
    std::vector<Shot> shots = Shots();
    size_t left = shots.size();
    const int frames = static_cast<int>(minutes * 60 / kFrame);
    for (int frame = 0; frame < frames && left > 0; ++frame) {
        // The ad network first, as the front ends run it: the bot's continue video has to end.
        services.ads().Update(kFrame);
        world.Frame(kFrame);
        const PlayerController* player = PlayerController::Instance;
        const GameManager* manager = GameManager::Instance();
        const bool playing = player && manager && manager->gameState == GameState::GameStart;
        for (Shot& shot : shots) {
            if (shot.saved) continue;
            shot.heldFor = playing && shot.showing(*player) ? shot.heldFor + kFrame : 0;
            if (shot.heldFor < shot.holdSeconds) continue;
            if (!Save(*renderer, world, out / shot.file)) return 5;
            shot.saved = true;
            --left;
        }
    }
    for (const Shot& shot : shots) {
        if (!shot.saved) std::fprintf(stderr, "action-shots: no %s within %.1f minutes\n", shot.file.c_str(), minutes);
    }
    return left == 0 ? 0 : 1;
}
