#pragma once
// The game scene's UI for one level attempt (the scene is reloaded for every attempt): the main
// screen, the level's start, the HUD, the end-of-level screens and short messages. Its parts live
// in one .cpp file per screen (UIController*.cpp); the widgets are scene data, built by the
// panels under scenes/screens/.
#include "core/BehaviourSingleton.h"
#include "platform/ads/AdRecords.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WarnOnce.h"
#include "platform/math/Vector.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/schedule/Coroutine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "data/DataUpGrade.h"
#include "flow/LevelHud.h"
#include "services/TypeRewardVideo.h"

#include <array>
#include <string>
#include <vector>

class GameManager;
class UIAnimations;
namespace engine {
class SettingsBatch;
}

// The timer's text: minutes, seconds and hundredths of the time left, never below zero (01:05.42).
std::string FormatTimeLeft(float seconds);

class UIController : public BehaviourSingleton<UIController>, public LevelHud {
public:
    // The three upgrades of the runner; their names are sent as text in analytics events.
    enum class TypeItemUpgrade : int { HITPOINT = 0, DAMEGE = 1, BOOSTER = 2 };
    static constexpr std::array kUpgradeTypes{TypeItemUpgrade::HITPOINT, TypeItemUpgrade::DAMEGE,
                                              TypeItemUpgrade::BOOSTER};
    static const char* UpgradeName(TypeItemUpgrade type);

    // Scene data.
    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::GameObject> CanvasUI;           // canvas of the end-of-level screens
    engine::Ref<engine::GameObject> CameraViewWinOver;  // the view behind the end-of-level screens
    engine::Ref<engine::GameObject> panelGameOver;
    engine::Ref<engine::GameObject> panelGameWin;
    engine::Ref<engine::GameObject> UISetting;
    engine::Ref<engine::GameObject> panelUIMain;
    engine::Ref<engine::GameObject> UIPlayGame;  // the in-level HUD
    engine::Ref<engine::GameObject> UIDiamond;   // the in-level gem display
    engine::Ref<engine::Image> WinTutorialImg;   // the new item's picture
    engine::Ref<engine::Text> WinTutorialTxt;
    std::vector<engine::TexturePtr> newItemSprite;  // one per announced item
    engine::Ref<UIAnimations> effectBehindItem;     // the spinning glow
    engine::Ref<engine::GameObject> textUnlockNewItem;
    engine::Ref<engine::Text> txtGuide;
    engine::Ref<engine::GameObject> UiMuitenNv;  // holds the guide text
    engine::Ref<engine::Button> btnX5;
    engine::Ref<engine::Text> txtLevelWin;
    engine::Ref<engine::Text> txtDiamondWin;
    engine::Ref<engine::Text> txtLevelLose;
    engine::Ref<engine::Text> txtDiamondLose;
    engine::Ref<engine::Text> txtDiamond;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtLevelGamePlay;
    engine::Ref<engine::Animator> animDiamond;     // the diamond counter's "starFever" pop
    engine::Ref<engine::GameObject> effDiamond;    // the counter's burst
    engine::Ref<engine::GameObject> posFlyDiamond;  // where gems fly in a "Catch" level

    // Level timer: seconds left, the text, the bar and its five colours (full to nearly empty).
    float timePlay = 60.0f;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Image> fillTime;
    std::vector<engine::Color> colorsChange;

    std::vector<engine::Ref<engine::GameObject>> diamondUIShow;  // row i serves i + 2 gems
    engine::Ref<engine::GameObject> diamondShow;                 // the row in use

    // Free wheel spin.
    bool _isSpin = false;
    engine::Ref<engine::Text> txtTimeNextSpin;
    engine::Ref<engine::Text> txtTimeNextSpin_UI;
    engine::Ref<engine::GameObject> iconInfo;
    int timeNextSpin = 60;
    engine::Ref<engine::Transform> tfTxtSpin;

    bool _isTime = false;  // the timer may run; set by the map set-up
    engine::Ref<engine::GameObject> shopUI;
    engine::Ref<engine::GameObject> mainCanvas;
    engine::Ref<engine::GameObject> dailyRewardUI;
    engine::Ref<engine::GameObject> iconInfoGift;  // the GIFT button's badge: today's daily gift waits
    engine::Ref<engine::GameObject> fortuneWheel;
    engine::Ref<engine::GameObject> keyChestUI;  // opened by the win's next button at the third key
    engine::Ref<engine::GameObject> unlockNewSkinUI;  // the new-costume dialog, over the win screen
    std::vector<engine::Ref<UIAnimations>> uiTweenAnim;  // main-screen elements, popped in one by one
    engine::Ref<engine::GameObject> startScene;  // children: Catch banner, gems banner, both
    engine::Ref<engine::Canvas> canvasScaler;    // flying gems are placed on it
    engine::Ref<engine::GameObject> Pr_diamondFly;
    engine::Ref<engine::GameObject> EndPos;      // target of the latest flying gem
    engine::Ref<engine::GameObject> objMessager;  // short-message template

    // Upgrade panel: each row's level text, effect text, price text, video and gem buttons and
    // maximum marker; the purchase burst and the damage row's lock.
    engine::Ref<engine::Text> txtLevelHitPoint, txtHpHitPoint, txtCoinHitPoint;
    engine::Ref<engine::Button> btnVideoHitPoint, btnCoinHitPoint;
    engine::Ref<engine::GameObject> txtMaxHitPoint;
    engine::Ref<engine::Text> txtLevelDamage, txtDamage, txtCoinDamage;
    engine::Ref<engine::Button> btnVideoDamage, btnCoinDamage;
    engine::Ref<engine::GameObject> txtMaxDamage;
    engine::Ref<engine::Text> txtLevelBooster, txtPercentBooster, txtCoinBooster;
    engine::Ref<engine::Button> btnVideoBooster, btnCoinBooster;
    engine::Ref<engine::GameObject> txtMaxBooster;
    engine::Ref<engine::GameObject> upgradeParticle;
    std::array<engine::Ref<engine::Transform>, 3> upgradeCards;  // by TypeItemUpgrade: where the burst plays
    engine::Ref<engine::GameObject> lockedDamage;
    engine::Ref<engine::Button> damageVideo;    // the damage row's buttons, locked on levels 1-2
    engine::Ref<engine::Button> damageBuyCoin;
    std::vector<DataUpGrade> dataUpGrade;       // refreshed from the remote tables on every refresh
    TypeItemUpgrade typeItemUpgrade = TypeItemUpgrade::HITPOINT;  // the pending video's upgrade

    int Level = 1;  // the current level, counted from 1
    TypeRewardVideo typeReward = TypeRewardVideo::gamecontinue;
    bool isStarFly = false;  // the next counter refresh plays the burst
    float tempTimePlay = 0.0f;  // the level's full time: the bar's 100 %
    int timeDachay = 0;         // seconds since the spin timer started
    int diamondWin = 0;         // gems granted for the last win

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Main screen (UIControllerMain.cpp).
    void UpdateUIMain();
    void UpdateUiDiamond();
    void showUiUpdate();
    void startShowingAnim();
    void ShowRestUIAfterTut();
    void ShowShopUI();
    void HideShopUI();
    void ShowDailyRewardUI();
    void HideDailyRewardUI();
    void ShowFortuneWheelUI();
    void HideFortuneWheelUI();
    // Upgrade panel (UIUpgradePanel.cpp).
    struct UpgradeRowWidgets {
        engine::Ref<engine::Text> level, effect, price;
        engine::Ref<engine::Button> video, coin;
        engine::Ref<engine::GameObject> max;
    };
    void ShowItemUpgrade();
    void setItemUpgrade(const UpgradeRowWidgets& row, int level, TypeItemUpgrade type);
    void UpdagradItemCoin(int level, TypeItemUpgrade type);
    void WatchItemUpgradeVideo(TypeItemUpgrade type);
    void OnCompleteAd();
    static int GetLevelItem(TypeItemUpgrade type);
    void CheckIfDamageUnlocked();
    // Restarts the upgrade burst over the card of the upgrade just raised.
    void ShowUpgradeParticle(TypeItemUpgrade raised);

    // Free-spin countdown (UIControllerSpin.cpp).
    void LoadSpin();
    // Seconds of the saved free-spin wait still to run, as the store holds it now; 0 or less: a
    // free spin is there to take.
    static int SavedSpinWaitLeft();
    void ClearSpinTimer();
    void ChangePosTxtSpinUI(bool isSpinReady);

    // Start of a level (UIControllerStart.cpp).
    void GameStart() override;
    void ShowStartingScene();
    void LoadUiDiamondGamePlay(int row);

    // HUD (UIControllerHud.cpp).
    void loadTimePlay();
    void StarFly(const engine::Vector3& worldPosition) override;
    // The level timer, as the level's flow sets and reads it.
    float SecondsLeft() const override { return timePlay; }
    void SetTimeLeft(float seconds) override { timePlay = seconds; }
    void StartTimer(float seconds) override {
        timePlay = seconds;
        _isTime = true;
    }
    void ShowMessager(const std::string& text);
    // Commits the batch of a grant; when it is not saved (a full disk), says so in a short message.
    // The caller grants, shows and reports the change only on true.
    bool SavedOrTold(engine::SettingsBatch& batch);
    // The same for the screens around it: the message shows on the scene's controller, if any.
    static bool SavedOrToldOnScreen(engine::SettingsBatch& batch);
    static constexpr const char* kNotSavedMessage = "Could not save your progress";

    // End-of-level screens and rewarded videos (UIControllerEndScreens.cpp).
    void ShowGameOver() override;
    void ShowGameWin() override;
    void btnReplayClick();
    // The win's next button: the key chest once the third key is won, else the next level.
    void btnNextClick();
    void btnContinueClick();
    void btnX5Click();
    void OncompleteRewardVideo(const engine::AdPlacement& placement);
    void OnFailRewardVideo(const engine::AdError& error);
    void GameContinue();
    void X5Gems();
    // A win that reaches a costume's unlock level offers that costume (UIControllerNewCostume.cpp).
    void OfferNewlyReachedCostume(int levelReached);

    engine::Coroutine ShowRestUI();

protected:
    // The kept instance is the level's HUD.
    void OnSingletonAwake() override;

private:
    engine::Coroutine ShowUIOneByOne();
    engine::Coroutine CountDownSpin();
    engine::Coroutine hideModeAfterDelay(engine::Ref<UIAnimations> banner);
    engine::Coroutine delayShowTxtGuide();

    void ShowTimeBar(float fill);
    void ArriveGem(engine::Ref<engine::GameObject> flying, engine::Ref<engine::GameObject> target);
    void AskForVideo(TypeRewardVideo purpose);
    // A rewarded video is on screen: a tap now must not change what that video grants.
    static bool VideoOnScreen();
    void ShowNewItem(int completedBefore);

    engine::WarnOnce warn_;
    bool upgradeVideoPending_ = false;  // a rewarded video grants one level, once
    engine::CoroutineHandle countdown_;  // the free-spin countdown's current tick
};
