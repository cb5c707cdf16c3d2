// Pictures of the screens as the bot plays through them: the main screen, the level start, the
// HUD with a gem in flight, the win screen with a new item and with the close-up view, a tutorial
// step, the loss screen, the upgrade panel and the settings panel (which the bot never opens: it is
// opened here for the picture and closed after it).
//   xvfb-run -a ./build/tools/screen-shots --out docs/screenshots
#include "bot/Autoplay.h"
#include "core/Utils.h"
#include "data/SaveKeys.h"
#include "flow/GameManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/render/Renderer.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/PngFile.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"
#include "scenes/GameScenes.h"
#include "ui/Setting.h"
#include "ui/TutorialManager.h"
#include "ui/UIController.h"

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
constexpr float kGiveUpSeconds = 600.0f;

struct Shot {
    std::string file;
    std::function<bool()> when;  // the moment comes
    float after;                 // seconds after it
    std::function<void()> then = [] {};  // once the picture is taken
};

bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
const UIController* Ui() { return UIController::Instance(); }
bool State(GameState state) { return GameManager::Instance() && GameManager::Instance()->gameState == state; }
int SavedLevelIs() { return Ui() ? Ui()->Level : 0; }
bool TutorialShows() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && (Shown(tutorial->tutorialHP) || Shown(tutorial->tutorialBooster));
}
// A main screen of the lost third level, after its tutorial, other than the one of the last call
// that held.
bool AnotherRetryScreen() {
    static const GameManager* last = nullptr;
    const GameManager* now = GameManager::Instance();
    if (!now || now == last || !State(GameState::GameReady) || SavedLevelIs() != 3) return false;
    if (PlayerPrefs::GetInt(SaveKeys::TutorialStep) < 3) return false;
    last = now;
    return true;
}
Setting* Settings(World& world) {
    GameObject* object = world.Find("Setting");
    return object ? object->GetComponent<Setting>() : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders the game's screens, as the bot plays through them, as PNG files"};
    std::filesystem::path out = "docs/screenshots";
    app.add_option("--out", out, "Folder for the PNG files");
    CLI11_PARSE(app, argc, argv);
    std::filesystem::create_directories(out);

    std::string error;
    auto window = Window::Open({{kWidth, kHeight}, "screen-shots", true}, &error);
    auto renderer = window ? Renderer::Create(&error) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "screen-shots: %s\n", error.c_str());
        return 4;
    }
    Screen::width = kWidth;
    Screen::height = kHeight;
    auto store = MakeMemorySettingsStore();
    PlayerPrefs::Use(store.get());
    RemoteConfig::Instance().Reset();
    Random::Seed(1);
    // No fill: no ad covers the screens, and the bot takes no video.
    AdSdk ads(AdSdkConfig{AdFill::None});
    AdSdk::Install(&ads);

    World world;
    UiSystem::For(world).SetScreenSize(kWidth, kHeight);
    StartGame(world);
    StartAutoplay(0, {});

    // The third level is lost on purpose: its clock is run down.
    const auto thirdLevel = [] { return SavedLevelIs() == 3; };
    std::vector<Shot> shots{
        {"screen_main.png", [] { return State(GameState::GameReady) && Ui(); }, 0.9f},
        {"screen_start.png", [] { return Ui() && Shown(Ui()->startScene); }, 1.6f},
        {"screen_hud.png", [] { return Utils::DiamondGameplay >= 1; }, 0.45f},
        {"screen_win_item.png", [] { return Ui() && Shown(Ui()->panelGameWin); }, 0.85f},
        {"screen_tutorial.png", TutorialShows, 0.95f},
        {"screen_win.png", [] { return Ui() && Shown(Ui()->panelGameWin) && SavedLevelIs() == 2; }, 0.85f},
        {"screen_lose.png", [] { return Ui() && Shown(Ui()->panelGameOver); }, 0.85f},
        {"screen_upgrades.png", AnotherRetryScreen, 0.9f},
        {"screen_settings.png",
         [&world] {
             if (!AnotherRetryScreen()) return false;
             if (Setting* setting = Settings(world)) setting->OpenUiSetting();
             return true;
         },
         1.2f,
         [&world] {
             if (Setting* setting = Settings(world)) setting->CloseUiSetting();
         }},
    };
    size_t next = 0;
    float dueAt = -1.0f;
    for (float t = 0; t < kGiveUpSeconds && next < shots.size(); t += kFrame) {
        UIController* ui = UIController::Instance();
        if (thirdLevel() && ui && State(GameState::GameStart) && ui->timePlay > 0.2f) ui->timePlay = 0.1f;
        ads.Update(kFrame);
        world.Frame(kFrame);
        if (dueAt < 0 && shots[next].when()) dueAt = t + shots[next].after;
        if (dueAt < 0 || t < dueAt) continue;
        renderer->DrawScene(world, kWidth, kHeight);
        renderer->DrawUi(BuildUiDrawList(world, kWidth, kHeight));
        const std::filesystem::path path = out / shots[next].file;
        if (!WritePng(path, renderer->ReadPixels(), &error)) {
            std::fprintf(stderr, "screen-shots: %s\n", error.c_str());
            return 5;
        }
        std::printf("%s\n", path.c_str());
        shots[next].then();
        ++next;
        dueAt = -1.0f;
    }
    PlayerPrefs::Use(nullptr);
    if (next < shots.size()) {
        std::fprintf(stderr, "screen-shots: %s never came\n", shots[next].file.c_str());
        return 1;
    }
    return 0;
}
