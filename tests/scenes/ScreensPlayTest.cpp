// A player's thumb on the shipped game scene: play on the main screen, then the end screens'
// buttons, through the real pointer path. The HUD waits for play; a win's next button starts the
// next level, a loss's retry the same one.
#include "data/PlayerPrefsController.h"
#include "flow/GameManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/ui/Image.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScreenScene.h"
#include "support/SceneTest.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

namespace {

constexpr float kEndScreenSeconds = 6.0f;  // the end poses, the interstitial, the panel popping in

// A fresh install on its main screen.
class ScreensPlay : public MainScreenScene {
protected:
    ScreensPlay() {
        StartGame(world);
        Play(kLoadingSeconds);
    }
    static GameManager& Manager() { return *GameManager::Instance(); }
};

}  // namespace

TEST_F(ScreensPlay, PlayStartsTheLevelAndTheHudShowsOnlyThen) {
    ASSERT_EQ(Manager().gameState, GameState::GameReady);
    EXPECT_FALSE(Ui().UIPlayGame->activeInHierarchy()) << "no HUD on the main screen";
    EXPECT_TRUE(Ui().panelUIMain->activeInHierarchy());
    ASSERT_TRUE(TapWidget("BtnPlay"));
    EXPECT_TRUE(Ui().UIPlayGame->activeInHierarchy());
    EXPECT_FALSE(Ui().panelUIMain->activeInHierarchy());
    EXPECT_TRUE(Ui().startScene->activeInHierarchy());
    Play(4.7f);
    EXPECT_EQ(Manager().gameState, GameState::GameStart);
    EXPECT_EQ(Ui().txtGuide->text, Manager().isMapChase ? "You is Catch" : "Find all the gems");
}

TEST_F(ScreensPlay, AWinsNextButtonStartsTheNextLevel) {
    ASSERT_TRUE(TapWidget("BtnPlay"));
    Play(4.7f);
    Manager().GameWin();
    Play(kEndScreenSeconds);
    ASSERT_TRUE(TapWidget("BtnNoThanksSkin")) << "the first win offers costume 1 over the win screen";
    ASSERT_TRUE(Ui().panelGameWin->activeInHierarchy());
    EXPECT_EQ(PlayerPrefsController::Level(), 1) << "saved before any button";
    ASSERT_TRUE(TapWidget("BtnNext"));
    Play(0.5f);
    EXPECT_EQ(Ui().Level, 2);
    EXPECT_EQ(Ui().txtLevel->text, "LEVEL 2");
    EXPECT_EQ(Manager().gameState, GameState::GameReady);
}

TEST_F(ScreensPlay, ALossesRetryReplaysTheSameLevel) {
    ASSERT_TRUE(TapWidget("BtnPlay"));
    Play(4.7f);
    Manager().GameOver();
    Play(kEndScreenSeconds);
    ASSERT_TRUE(Ui().panelGameOver->activeInHierarchy());
    ASSERT_TRUE(TapWidget("BtnRetry"));
    Play(0.5f);
    EXPECT_EQ(Ui().Level, 1);
    EXPECT_EQ(PlayerPrefsController::Level(), 0);
}

TEST_F(ScreensPlay, TheFiveFoldButtonPaysOnceAndThenLooksSpent) {
    ASSERT_TRUE(TapWidget("BtnPlay"));
    Play(4.7f);
    Manager().GameWin();
    Play(kEndScreenSeconds);
    ASSERT_TRUE(TapWidget("BtnNoThanksSkin")) << "the first win offers costume 1 over the win screen";
    const int afterWin = PlayerPrefsController::Diamond();
    ASSERT_TRUE(TapWidget("BtnX5"));
    Play(6.0f);  // the video, to its end
    EXPECT_EQ(PlayerPrefsController::Diamond(), afterWin + 5 * Ui().diamondWin);
    EXPECT_FALSE(Ui().btnX5->enabled());
    // The face's body (after its shadow), drawn opaque while the offer stands.
    const auto* body =
        Ui().btnX5->transform()->GetChild(0)->GetChild(1)->gameObject()->GetComponentInChildren<engine::Image>();
    ASSERT_NE(body, nullptr);
    EXPECT_LT(body->color.a, 0.5f) << "greyed out";
    ASSERT_TRUE(TapWidget("BtnX5"));
    Play(6.0f);
    EXPECT_EQ(PlayerPrefsController::Diamond(), afterWin + 5 * Ui().diamondWin) << "no second grant";
}
