// Pictures of the screens as the bot plays through them: the main screen, the level start, the
// HUD with a gem in flight, the new-costume offer, the win screen with a new item and with the
// close-up view, a tutorial step, the loss screen, the upgrade panel and the settings panel (which
// the bot never opens: it is opened here for the picture and closed after it), the reward screens
// opened from the main screen as their buttons would, then the key chest as the win's next button
// opens it (closed, a coin box open, the costume box open, the keys spent).
//   xvfb-run -a ./build/tools/screen-shots --out docs/screenshots
#include "bot/Autoplay.h"
#include "core/Utils.h"
#include "data/PlayerprefSave.h"
#include "data/SaveKeys.h"
#include "flow/GameManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/UiSystem.h"
#include "rewards/ControlBestReward.h"
#include "rewards/FortuneWheelController.h"
#include "rewards/ItemReward.h"
#include "scenes/GameScenes.h"
#include "shots/PictureTool.h"
#include "ui/Setting.h"
#include "ui/TutorialManager.h"
#include "ui/UIController.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;
constexpr float kFrame = 1 / 60.0f;
constexpr float kGiveUpSeconds = 600.0f;

struct Shot {
    std::string file;
    std::function<bool()> when;  // the moment comes
    float after;                 // seconds after it
    std::function<void()> open = {};     // run once as the moment comes
    std::function<void()> then = [] {};  // once the picture is taken
};

bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
const UIController* Ui() { return UIController::Instance(); }
bool State(GameState state) { return GameManager::Instance() && GameManager::Instance()->gameState == state; }
int SavedLevelIs() { return Ui() ? Ui()->Level : 0; }
// The win screen, with no new-costume offer over it.
bool WinScreenShown() { return Ui() && Shown(Ui()->panelGameWin) && !Shown(Ui()->unlockNewSkinUI); }
bool TutorialShows() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && (Shown(tutorial->tutorialHP) || Shown(tutorial->tutorialBooster));
}
// A main screen of the lost third level, after its tutorial, other than the one of the last call
// that held.
bool AnotherRetryScreen() {
    // A handle, not an address: the next level's GameManager may take the freed one's place.
    static Ref<GameManager> last;
    GameManager* now = GameManager::Instance();
    if (!now || now == last.get() || !State(GameState::GameReady) || SavedLevelIs() != 3) return false;
    if (PlayerPrefs::GetInt(SaveKeys::TutorialStep) < 3) return false;
    last = now;
    return true;
}
Setting* Settings(World& world) {
    GameObject* object = world.Find("Setting");
    return object ? object->GetComponent<Setting>() : nullptr;
}
FortuneWheelController* WheelOf(const UIController& ui) {
    engine::GameObject* wheel = ui.fortuneWheel ? ui.fortuneWheel->transform()->Find("Wheel")->gameObject() : nullptr;
    return wheel ? wheel->GetComponent<FortuneWheelController>() : nullptr;
}

ControlBestReward& Chest() { return *Ui()->keyChestUI->GetComponent<ControlBestReward>(); }
ItemReward& ChestBox(size_t i) { return *Chest().itemReward[i]->GetComponent<ItemReward>(); }
// Opens the first closed box that holds coins (`coins`) or the costume.
void OpenChestBox(bool coins) {
    for (size_t i = 0; i < Chest().itemReward.size(); ++i) {
        ItemReward& box = ChestBox(i);
        if (!box._isOpen && box.isRewardCoin == coins) return box.OnItemClick();
    }
}

}  // namespace

int main(int argc, char** argv) {
    PictureCommandLine command{"Renders the game's screens, as the bot plays through them, as PNG files"};
    CLI11_PARSE(command.app, argc, argv);

    RunOptions run = RunOptions::Seeded(1);
    // No fill: no ad covers the screens, and the bot takes no video.
    run.adFill = AdFill::None;
    auto tool = PictureTool::Start("screen-shots", command.out, std::move(run));
    if (!tool) return PictureTool::kExitCannotStart;
    AdSdk& ads = tool->services().ads();

    World world;
    UiSystem::For(world).SetScreenSize(PictureWindow::kWidth, PictureWindow::kHeight);
    StartGame(world);
    StartAutoplay(0, {});

    // The third level is lost on purpose: its clock is run down.
    const auto thirdLevel = [] { return SavedLevelIs() == 3; };
    std::vector<Shot> shots{
        {"screen_main.png", [] { return State(GameState::GameReady) && Ui(); }, 0.9f},
        {"screen_start.png", [] { return Ui() && Shown(Ui()->startScene); }, 1.6f},
        {"screen_hud.png", [] { return Utils::DiamondGameplay >= 1; }, 0.45f},
        // The first win reaches costume 1's level: its offer shows first, until the bot declines it.
        {"screen_unlock_skin.png", [] { return Ui() && Shown(Ui()->unlockNewSkinUI); }, 0.8f},
        {"screen_win_item.png", [] { return WinScreenShown(); }, 0.85f},
        {"screen_tutorial.png", TutorialShows, 0.95f},
        {"screen_win.png", [] { return WinScreenShown() && SavedLevelIs() == 2; }, 0.85f},
        {"screen_lose.png", [] { return Ui() && Shown(Ui()->panelGameOver); }, 0.85f},
        {"screen_upgrades.png", AnotherRetryScreen, 0.9f},
        {"screen_settings.png",
         [&world] {
             if (!AnotherRetryScreen()) return false;
             if (Setting* setting = Settings(world)) setting->OpenUiSetting();
             return true;
         },
         1.2f, {},
         [&world] {
             if (Setting* setting = Settings(world)) setting->CloseUiSetting();
         }},
        {"screen_shop.png", [] { return State(GameState::GameReady) && Ui(); }, 1.5f,
         [] { UIController::Instance()->ShowShopUI(); }},
        {"screen_wheel.png", [] { return Ui() != nullptr; }, 1.2f,
         [] {
             UIController::Instance()->HideShopUI();
             UIController::Instance()->ShowFortuneWheelUI();
         }},
        {"screen_wheel_spin.png", [] { return Ui() && Shown(Ui()->fortuneWheel); }, 1.2f,
         [] {
             UIController::Instance()->ClearSpinTimer();  // the bot took the first free spin already
             WheelOf(*UIController::Instance())->SpinIt();
         }},
        // Before the bot's thumb claims it.
        {"screen_daily.png", [] { return Ui() && !WheelOf(*Ui())->spinning && State(GameState::GameReady); }, 0.6f,
         [] {
             UIController::Instance()->HideFortuneWheelUI();
             UIController::Instance()->ShowDailyRewardUI();
         }},
        {"screen_chest.png", [] { return Ui() && State(GameState::GameReady); }, 1.2f,
         [] {
             UIController::Instance()->HideDailyRewardUI();
             // Costumes up to unlock level 3 within reach, so one is surely still to win.
             PlayerprefSave::SetSetMap(2);
             UIController::Instance()->keyChestUI->SetActive(true);
         }},
        {"screen_chest_coins.png", [] { return true; }, 1.5f, [] { OpenChestBox(true); }},
        {"screen_chest_costume.png", [] { return true; }, 1.5f, [] { OpenChestBox(false); }},
        {"screen_chest_spent.png", [] { return true; }, 1.5f, [] { OpenChestBox(true); }},
    };
    size_t next = 0;
    float dueAt = -1.0f;
    for (float t = 0; t < kGiveUpSeconds && next < shots.size(); t += kFrame) {
        UIController* ui = UIController::Instance();
        if (thirdLevel() && ui && State(GameState::GameStart) && ui->timePlay > 0.2f) ui->timePlay = 0.1f;
        ads.Update(kFrame);
        world.Frame(kFrame);
        if (dueAt < 0 && shots[next].when()) {
            dueAt = t + shots[next].after;
            if (shots[next].open) shots[next].open();
        }
        if (dueAt < 0 || t < dueAt) continue;
        if (!tool->Save(world, shots[next].file)) return PictureTool::kExitNotSaved;
        shots[next].then();
        ++next;
        dueAt = -1.0f;
    }
    if (next < shots.size()) {
        std::fprintf(stderr, "screen-shots: %s never came\n", shots[next].file.c_str());
        return 1;
    }
    return 0;
}
