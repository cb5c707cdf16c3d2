// The level's start sequence and its timer.
#include "flow/FlowScene.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

using engine::Color;

namespace {

// The five colours differ only in red and kUntouched is pure blue, so a bar that was never
// coloured cannot pass for one of them.
const std::vector<Color> kColours{{0, 0, 0}, {0.25f, 0, 0}, {0.5f, 0, 0}, {0.75f, 0, 0}, {1, 0, 0}};
constexpr Color kUntouched{0, 0, 1};

using UIControllerStart = FlowScene;

struct MissionCase {
    const char* mission;
    int banner;  // the start scene's child that slides in
    const char* guide;
};
class UIControllerMission : public FlowScene, public ::testing::WithParamInterface<MissionCase> {};

class UIControllerTimer : public FlowScene {
protected:
    // A level under way, with a 100 s timer of which `left` are left.
    void Playing(float left) {
        // The manager is started directly, not through the controller's GameStart, so the banner
        // and the zoom-out play no part in the timer tests. The timer fields are set after the
        // first frame, because the map would otherwise overwrite them with the level's own time.
        Create();
        manager->GameStart();
        Frame();  // the map sets the level's own time as it starts
        ui->txtTime = engine::GameObject::Create("TxtTime")->AddComponent<engine::Text>();
        ui->fillTime = engine::GameObject::Create("FillTime")->AddComponent<engine::Image>();
        ui->fillTime->color = kUntouched;
        ui->colorsChange = kColours;
        ui->_isTime = true;
        // The full time is what the bar's share is taken of: with 90 left the fill is 90 / 100 =
        // 0.9.
        ui->tempTimePlay = 100.0f;
        ui->timePlay = left;
    }
};

}  // namespace

TEST_F(UIControllerStart, UiGameStartReleasesTheRunnersAfterTheBannerAndTheZoomOut) {
    Create();
    engine::Log::Capture log;
    // GameStart must keep the level's time as the full time, so 42 has to turn up in tempTimePlay.
    ui->timePlay = 42.0f;
    ui->UIPlayGame = engine::GameObject::Create("HUD");
    ui->UIPlayGame->SetActive(false);

    ui->GameStart();

    EXPECT_TRUE(log.Contains("Ui GameStart "));
    EXPECT_EQ(ui->tempTimePlay, 42.0f);
    EXPECT_TRUE(ui->UIPlayGame->activeSelf());
    RunFor(4.0f);  // banner 3 s, 0.1 s, 1 s: the zoom-out is due at 4.1 s
    EXPECT_FALSE(manager->checkZoomCam);
    EXPECT_EQ(manager->gameState, GameState::GameReady);
    // 4.5 s in all: past the zoom-out at 4.1 s, short of the runners' start at 4.6 s.
    RunFor(0.5f);
    EXPECT_TRUE(manager->checkZoomCam);
    EXPECT_EQ(manager->gameState, GameState::GameReady) << "the runners wait 0.5 s more";
    RunFor(0.2f);
    EXPECT_EQ(manager->gameState, GameState::GameStart);
}

TEST_P(UIControllerMission, TheBannerAndTheGuideNameTheLevelsMission) {
    const MissionCase& c = GetParam();
    levels[0].Mission_Enemy = c.mission;
    Create();
    ui->txtGuide = engine::GameObject::Create("TxtGuide")->AddComponent<engine::Text>();
    ui->UiMuitenNv = engine::GameObject::Create("Guide");
    ui->UiMuitenNv->SetActive(false);
    ui->startScene = engine::GameObject::Create("StartScene");
    // All three children begin hidden, so one found active was switched on by GameStart: 0 and 1
    // are the two banners, 2 is the countdown.
    for (int child = 0; child < 3; ++child) {
        engine::GameObject::Create("Child", ui->startScene->transform())->SetActive(false);
    }
    const auto shown = [&](int child) { return ui->startScene->transform()->GetChild(child)->gameObject()->activeSelf(); };

    ui->GameStart();
    EXPECT_TRUE(shown(c.banner));
    EXPECT_FALSE(shown(1 - c.banner));
    EXPECT_TRUE(shown(2)) << "the countdown shows in both missions";
    // The guide appears when the runners are released, 4.6 s in, so its own 3 s are over by the
    // end of the 3.1 s below.
    RunFor(4.7f);
    ASSERT_EQ(manager->gameState, GameState::GameStart);
    EXPECT_EQ(ui->txtGuide->text, c.guide);
    EXPECT_TRUE(ui->UiMuitenNv->activeSelf());
    RunFor(3.1f);
    EXPECT_FALSE(ui->UiMuitenNv->activeSelf()) << "the guide shows for 3 s";
}

// Only "Catch" itself, white space trimmed, is the hunt.
INSTANTIATE_TEST_SUITE_P(Missions, UIControllerMission,
                         ::testing::Values(MissionCase{"Catch", 0, "You is Catch"},
                                           MissionCase{" Catch ", 0, "You is Catch"},
                                           MissionCase{"catch", 1, "Find all the gems"}));

TEST_F(UIControllerTimer, ShowsTheTimeLeftAndColoursTheBarByItsShare) {
    struct Case {
        float left;
        Color expected;
    };
    // Fifths of the full time; exactly 0.8 keeps whatever colour the bar had.
    const Case cases[] = {{90, kColours[0]}, {70, kColours[1]}, {50, kColours[2]}, {30, kColours[3]},
                          {10, kColours[4]}, {80, kUntouched}};
    Playing(100.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // Both fields are reset for each case, since the frame before has lowered the time and may
        // have coloured the bar.
        ui->timePlay = c.left;
        ui->fillTime->color = kUntouched;
        world.Frame(0.25f);
        // Colour and fill come from the time before this frame is taken off: the 80 case is judged
        // at exactly 80, though timePlay ends at 79.75.
        EXPECT_EQ(ui->fillTime->color, c.expected);
        EXPECT_FLOAT_EQ(ui->fillTime->fillAmount, c.left / 100.0f);
        EXPECT_FLOAT_EQ(ui->timePlay, c.left - 0.25f);
    }
}

TEST_F(UIControllerTimer, FormatsMinutesSecondsAndHundredths) {
    Playing(65.75f);
    world.Frame(0.25f);
    // The text, unlike the bar, shows the time after the frame is taken off: 65.75 - 0.25 = 65.5
    // s.
    EXPECT_EQ(ui->txtTime->text, "01:05.50");
    // A frame longer than the time left: 0.125 - 0.25 would be below zero.
    ui->timePlay = 0.125f;
    world.Frame(0.25f);
    EXPECT_EQ(ui->txtTime->text, "00:00.00") << "never a negative time";
}

TEST_F(UIControllerTimer, RunningOutLosesTheLevelOnceWithTheTimeUpMark) {
    Playing(0.1f);
    world.Frame(0.25f);
    EXPECT_EQ(manager->gameState, GameState::GameStart) << "the frame that reaches 0 only shows it";
    world.Frame(0.25f);
    // The final text has a colon before the hundredths, where the running clock has a point.
    EXPECT_EQ(ui->txtTime->text, "00:00:00");
    EXPECT_EQ(manager->gameState, GameState::GameOver);
    EXPECT_TRUE(manager->timeUp);
    EXPECT_EQ(CountEvents("game_lose"), 1);
    RunFor(1.0f);
    EXPECT_EQ(CountEvents("game_lose"), 1);
}

TEST_F(UIControllerTimer, StandsStillOutsideARunningLevelOrBeforeTheMapAllowsIt) {
    Create();
    // One frame first, so that the map's own time is set before the 30 s replace it.
    Frame();
    ui->_isTime = true;
    ui->timePlay = 30.0f;
    RunFor(1.0f);
    EXPECT_EQ(ui->timePlay, 30.0f) << "not started";

    // Each stage blocks the timer by one condition alone: here the level runs and only _isTime is
    // off.
    manager->GameStart();
    ui->_isTime = false;
    RunFor(1.0f);
    EXPECT_EQ(ui->timePlay, 30.0f) << "not allowed";

    ui->_isTime = true;
    manager->GameWin();
    RunFor(1.0f);
    EXPECT_EQ(ui->timePlay, 30.0f) << "won";
}
