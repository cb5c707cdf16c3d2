// Pictures of the runners' moves in real play: the bot plays level runs and the first frame of a
// climb, a vault, a slide and a close chase is saved, through the game's own camera and HUD.
//   xvfb-run -a ./build/tools/action-shots --out docs/screenshots --seed 3
#include "bot/Autoplay.h"
#include "flow/GameManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "runners/RunnerAnimatorNames.h"
#include "scenes/GameScenes.h"
#include "shots/PictureTool.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;
// One step of game time. The main loop also adds it to heldFor, so hold times are measured in
// played frames, not in wall-clock time.
constexpr float kFrame = 1 / 60.0f;
// A chaser this close behind, but not yet on the player.
constexpr float kChaseNearest = 0.12f;
// Both bounds are exclusive: a chaser at 0.2 counts, while one at exactly 0.12 or 0.35 does not.
constexpr float kChaseFarthest = 0.35f;

// One picture still to be taken. The first three fields say what to wait for; heldFor and saved
// are progress that the main loop updates frame by frame.
struct Shot {
    std::string file;
    float holdSeconds;  // how long the move must have lasted: the picture shows it under way
    std::function<bool(const PlayerController&)> showing;
    float heldFor = 0;
    bool saved = false;
};

bool InState(const PlayerController& player, std::string_view state) { return player.checkAnimPlay(state); }

// True as soon as one enemy that is live and chasing lies within the distance band. Empty list
// entries and objects without an Enemy component are skipped, and without a GameManager the answer
// is false.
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
    // The climb is read from the player's own flags, and its end phase is left out; vault and
    // slide go by the animation state instead.
    return {
        {"climb.png", 0.3f, [](const PlayerController& p) { return p.leoTuong && !p.endLeoTuong; }},
        {"vault.png", 0.15f, [](const PlayerController& p) { return InState(p, State::Vault); }},
        {"slide.png", 0.15f, [](const PlayerController& p) { return InState(p, State::Slide); }},
        {"chase.png", 0.4f, ChaserClose},
    };
}

}  // namespace

int main(int argc, char** argv) {
    PictureCommandLine command{"Plays with the bot and saves a climb, a vault, a slide and a chase as PNG files"};
    unsigned long long seed = 3;
    float minutes = 5;
    command.app.add_option("--seed", seed, "Seed of the game's random numbers");
    command.app.add_option("--minutes", minutes, "Play time to look for the moves in");
    CLI11_PARSE(command.app, argc, argv);

    auto tool = PictureTool::Start("action-shots", command.out, RunOptions::Seeded(seed));
    if (!tool) return PictureTool::kExitCannotStart;

    World world;
    StartGame(world);
    StartAutoplay(0, [](const std::string&) {});
    std::vector<Shot> shots = Shots();
    size_t left = shots.size();
    const int frames = static_cast<int>(minutes * 60 / kFrame);
    for (int frame = 0; frame < frames && left > 0; ++frame) {
        // The ad network first, as the front ends run it: the bot's continue video has to end.
        tool->services().ads().Update(kFrame);
        world.Frame(kFrame);
        const PlayerController* player = PlayerController::Instance;
        const GameManager* manager = GameManager::Instance();
        const bool playing = player && manager && manager->gameState == GameState::GameStart;
        for (Shot& shot : shots) {
            if (shot.saved) continue;
            shot.heldFor = playing && shot.showing(*player) ? shot.heldFor + kFrame : 0;
            if (shot.heldFor < shot.holdSeconds) continue;
            if (!tool->Save(world, shot.file)) return PictureTool::kExitNotSaved;
            shot.saved = true;
            --left;
        }
    }
    for (const Shot& shot : shots) {
        if (!shot.saved) std::fprintf(stderr, "action-shots: no %s within %.1f minutes\n", shot.file.c_str(), minutes);
    }
    return left == 0 ? 0 : 1;
}
