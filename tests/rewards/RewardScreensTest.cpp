// The costume shop and the fortune wheel on the shipped game scene, opened from the main screen
// and used through the real pointer path where a player would tap.
#include "core/Utils.h"
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "data/RemoteDataController.h"
#include "data/SaveKeys.h"
#include "flow/GameManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/analytics/MemoryAnalyticsSink.h"
#include "platform/storage/SettingsStore.h"
#include "rewards/ChangeCostumePlayer.h"
#include "rewards/ControlShop.h"
#include "rewards/FortuneWheelController.h"
#include "rewards/ItemShop.h"
#include "scenes/GameScenes.h"
#include "support/CommitLogStore.h"
#include "support/SceneTest.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs the shop and the prize wheel frame by frame and checks three things after each step: the
// saved values, the objects on show and the events reported. The fixture's constructor starts the
// game and plays through the loading, so a test body begins on a running scene and then taps
// widgets or calls component methods directly. The wheel's prize table is static and outlives a
// test, so the fixture clears it on both sides. WheelSaves, further down, reuses the same fixture
// on a store that logs commits and compares the states key by key.
constexpr float kLoadingSeconds = 4.5f;
// Long enough for a turn to end. Tests that have just started a spin add 0.1 or 0.3 s before they
// expect `spinning` to be false.
constexpr float kSpinSeconds = 4.5f;

class RewardScreens : public test_kit::SceneTest {
protected:
    // The options go on to the scene base, so a derived fixture can swap the store. The step of
    // 1/60 s becomes the frame time that Play advances by.
    explicit RewardScreens(RunOptions options = {}) : SceneTest(std::move(options), 1 / 60.0f) {
        FortuneWheelController::ArrPrizes.reset();  // built once per app run: this test is one
        // Registered before the game starts, so the counts also include what start and loading
        // report. The member's initializer has already run when this body does.
        services.AddAnalyticsSink(analytics);
        StartGame(world);
        Play(kLoadingSeconds);
    }
    // Some tests fill the table by hand or from altered rows. Left in place, it would decide the
    // prizes of the next test in the same process.
    ~RewardScreens() override { FortuneWheelController::ArrPrizes.reset(); }

    // Steps the ad SDK and the scene by the same time, ad first, so a reward that is due can be
    // seen by the frame that follows. Any positive time runs at least one frame; zero runs none.
    void Play(float seconds) {
        for (float t = 0; t < seconds; t += frameSeconds) {
            engine::AdSdk::Instance().Update(frameSeconds);
            Frame();
        }
    }
    static UIController& Ui() { return *UIController::Instance(); }
    // Costume i sits at child i + 1 of the grid, so Tile(2) reads child 3. The result is
    // dereferenced unchecked, so the shop object and its tiles must exist.
    static ItemShop& Tile(int i) {
        return *Ui().shopUI->transform()->Find("Grid")->GetChild(i + 1)->gameObject()->GetComponent<ItemShop>();
    }
    static FortuneWheelController& Wheel() {
        return *Ui().fortuneWheel->transform()->Find("Wheel")->gameObject()->GetComponent<FortuneWheelController>();
    }
    // The wheel stops on `angle`: its prize saved, then shown.
    static void Land(int angle) {
        // Takes the place of the random draw, so no frames are needed. The angle goes in first
        // because it picks the prize: the tests use 30 for a costume, 150 for an upgrade and 270
        // for another spin.
        Wheel().currentRng = angle;
        Wheel().GrantPrize();
        Wheel().ReceivePrize();
    }
    void OpenWheel() {
        Ui().ShowFortuneWheelUI();
        Play(0.1f);
    }
    // Plays until the wheel turns (a video plays out first), for at most 30 s.
    void PlayUntilTurning() {
        // Checks between steps of 0.1 s, so the wheel may already have turned for up to that long
        // on return. It also returns when the 30 s run out, so the caller has to assert `spinning`
        // itself.
        for (float t = 0; t < 30.0f && !Wheel().spinning; t += 0.1f) Play(0.1f);
    }
    // Searches from the newest event back. An empty result means either no such event or one
    // without parameters.
    std::vector<engine::AnalyticsParameter> LastEvent(std::string_view name) const {
        const auto& events = analytics->Events();
        const auto it = std::find_if(events.rbegin(), events.rend(), [&](const auto& e) { return e.name == name; });
        return it == events.rend() ? std::vector<engine::AnalyticsParameter>{} : it->parameters;
    }
    // Counts since the game started, not since the last check, so expected numbers add up over a
    // test.
    int Count(std::string_view name) const {
        const auto& events = analytics->Events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
    }
    std::string Pose() const {
        return PlayerAnimator().GetCurrentAnimatorStateInfo(0).name;
    }
    static const engine::Animator& PlayerAnimator() { return *ControlShop::Instance()->animCharacter; }
    // A failed ASSERT here leaves only this helper; the calling test goes on and fails at its own
    // next check.
    void OpenShop() {
        ASSERT_TRUE(TapWidget("BtnShop"));
        Play(0.2f);
        ASSERT_TRUE(Ui().shopUI->activeInHierarchy());
    }

    // Held here as well as by the services, so the tests can read back the events it has recorded.
    std::shared_ptr<engine::MemoryAnalyticsSink> analytics = std::make_shared<engine::MemoryAnalyticsSink>();
};

}  // namespace

TEST_F(RewardScreens, TheShopFillsTwelveTilesAndEachRefreshReportsOncePerTile) {
    OpenShop();
    EXPECT_FALSE(Ui().panelUIMain->activeInHierarchy()) << "the shop covers the main screen";
    // Opening the shop fills each of the twelve tiles once, and each fill sends one event.
    EXPECT_EQ(Count("character_click"), 12);
    EXPECT_EQ(Tile(0).txtLevel->text, "Level 0");
    EXPECT_TRUE(Tile(0).vCheck->activeSelf()) << "costume 0 is owned from the start";
    EXPECT_TRUE(Tile(0).objIconChoose->activeSelf());
    EXPECT_EQ(Pose(), "idle") << "filling shows the current costume in the first pose";

    PlayerprefSave::UnlockCostume(1);
    // Fixes the starting costume at 0 whatever the unlock did, so the tap below has to make a real
    // change.
    PlayerprefSave::SetCurrentCostume(0);
    // The tile was filled before costume 1 was unlocked, so it must read the saved state again
    // before the tap. This sends no character_click: the total after the tap is 12 + 12 = 24.
    Tile(1).CheckUnlock();
    ASSERT_TRUE(TapWidget("ShopTile1"));
    EXPECT_EQ(PlayerprefSave::CurrentCostume(), 1);
    EXPECT_EQ(Count("character_click"), 24) << "one selection refreshes every tile";
    EXPECT_TRUE(Tile(1).bgSelected->activeSelf());
    EXPECT_FALSE(Tile(0).bgSelected->activeSelf());
}

TEST_F(RewardScreens, ThePreviewCyclesItsPosesOneStepPerSelection) {
    OpenShop();
    PlayerprefSave::UnlockCostume(1);
    PlayerprefSave::SetCurrentCostume(0);
    Tile(1).CheckUnlock();
    // The first entry is the pose from opening the shop, before any selection.
    std::vector<std::string> poses{Pose()};
    for (int i = 0; i < 5; ++i) {
        // Picks tiles 1, 0, 1, 0, 1, so each selection changes the costume. Five steps from "idle"
        // pass four other poses and come back to "idle", which shows the cycle wrapping.
        Tile(i % 2 == 0 ? 1 : 0).ButtonSelect();
        poses.push_back(Pose());
    }
    EXPECT_EQ(poses, (std::vector<std::string>{"idle", "Win", "Idle_2", "Land_roll", "Run", "idle"}));
}

TEST_F(RewardScreens, AVideoUnlocksAReachedCostumeAndSelectsIt) {
    // Set before the shop opens, so the tiles are filled with it. Costume 2 needs level 2, and
    // having just reached it is enough.
    PlayerPrefsController::SetLevel(2);
    OpenShop();
    ItemShop& tile = Tile(2);
    ASSERT_EQ(tile.levelUnlock, 2);
    EXPECT_FALSE(tile.objIconLock->activeSelf()) << "level reached: no cover";
    EXPECT_TRUE(tile.objButtonVideo->activeSelf());
    ASSERT_TRUE(TapWidget("ShopTile2"));
    // The tap only starts the video. The unlock is expected after the frames below have carried it
    // to its end.
    EXPECT_TRUE(engine::AdSdk::Instance().Showing().has_value());
    Play(20.0f);  // the video plays out
    EXPECT_TRUE(PlayerprefSave::CheckUnlockCostume(2));
    EXPECT_EQ(PlayerprefSave::CurrentCostume(), 2);
    EXPECT_TRUE(tile.vCheck->activeSelf());
    EXPECT_TRUE(tile.objIconChoose->activeSelf());
    // The refreshes that follow the unlock must not report it a second time.
    EXPECT_EQ(Count("character_unlock"), 1);
    // The preview renderer must hold the very mesh object of catalogue entry 2, not merely a
    // similar one.
    EXPECT_EQ(ControlShop::Instance()->meshRendererCostume->sharedMesh,
              GameManager::Instance()->dataCharacter->characters[2].mesh_skin);
}

TEST_F(RewardScreens, TheLockCoverTakesTheTapsOfACostumeBelowItsLevel) {
    OpenShop();
    ItemShop& tile = Tile(3);
    // Guards the premise: if costume 3 were already reachable at the starting level there would be
    // no cover, and the test would prove nothing.
    ASSERT_GT(tile.levelUnlock, PlayerPrefsController::Level());
    EXPECT_TRUE(tile.objIconLock->activeSelf());
    EXPECT_TRUE(tile.objButtonVideo->activeSelf()) << "the badge shows, the button is wired to the video";
    // The result is left unchecked because the cover, not the tile's button, is expected to
    // receive this tap.
    TapWidget("ShopTile3");
    EXPECT_FALSE(engine::AdSdk::Instance().Showing().has_value()) << "the cover took the tap: no video";
    // Gives a video that had started after all the time to finish and grant, so the check below
    // would catch it.
    Play(20.0f);
    EXPECT_FALSE(PlayerprefSave::CheckUnlockCostume(3));
}

TEST_F(RewardScreens, BaseBodyRulesOfPreviewAndDressedModel) {
    OpenShop();
    // 5 and 6 lie on either side of the limit, and 11 is the last of the twelve costumes.
    for (int id : {5, 6, 11}) {
        ControlShop::Instance()->showName(id);
        EXPECT_EQ(ControlShop::Instance()->baseMesh->activeSelf(), id < 6) << "preview, costume " << id;
    }
    // No expectation follows: the call has only to return without reading past the table.
    ControlShop::Instance()->showName(99);  // past the catalogue: ignored
    auto* model = engine::GameObject::Create("Model")->AddComponent<ChangeCostumePlayer>();
    model->skinDefault = engine::GameObject::Create("Base");
    // Nine models, C0 to C8, make 8 the highest id that can be indexed below.
    for (int i = 0; i < 9; ++i) model->costumes.emplace_back(engine::GameObject::Create("C" + std::to_string(i)));
    for (int id : {6, 7, 8}) {
        model->ChangeCostume(id);
        // The dressed model follows another rule than the preview. Costume 6 hides the base body
        // in the preview but keeps it here; 7 and 8 hide it.
        EXPECT_EQ(model->skinDefault->activeSelf(), id != 7 && id != 8) << "dressed, costume " << id;
        EXPECT_TRUE(model->costumes[static_cast<size_t>(id)]->activeSelf());
        EXPECT_FALSE(model->costumes[0]->activeSelf());
    }
}

TEST_F(RewardScreens, TheFirstFreeSpinLandsOnItsSlotGrantsItAndStartsTheWait) {
    ASSERT_TRUE(Ui()._isSpin) << "first run: the wait is over at once";
    ASSERT_TRUE(TapWidget("BtnWheel"));
    Play(0.5f);
    EXPECT_FALSE(Wheel().emptySlot->activeSelf()) << "every row of the shipped table names a prize";
    // Read before the tap, so the comparison spans the whole spin, wherever in it the gems are
    // saved.
    const int diamonds = PlayerPrefsController::Diamond();
    ASSERT_TRUE(TapWidget("BtnSpin"));
    EXPECT_TRUE(Wheel().spinning);
    // The spin total, the wait and the free spin count are all expected right after the tap,
    // before the turn has played out.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::SpinTime), 1);
    EXPECT_EQ(PlayerprefSave::TimeSpin(), 300);
    EXPECT_EQ(PlayerprefSave::CountSpin(), 1);
    EXPECT_EQ(Count("spin_reward"), 0) << "shown when the wheel stops";
    Play(kSpinSeconds + 0.3f);
    EXPECT_FALSE(Wheel().spinning);
    const float z = Wheel().transform()->localEulerAngles().z;
    // Brings any turn into 0 to 360 degrees: -30 becomes -30 + 360 = 330, and 750 becomes 30, then
    // 390, then 30 again. The wheel makes several turns or may turn backwards without upsetting
    // the comparison.
    const float rest = std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
    EXPECT_NEAR(rest, static_cast<float>(Wheel().currentRng), 0.5f);
    EXPECT_EQ(Count("spin_reward"), 1);
    // The prize is drawn at random, so the gem check applies only when the wheel stopped on one of
    // the three gem angles.
    if (Wheel().currentRng == 330 || Wheel().currentRng == 90 || Wheel().currentRng == 210) {
        EXPECT_GT(PlayerPrefsController::Diamond(), diamonds);
    }
    // The wait is 300 s and 4.8 s have been played since the tap, so about 295 or more is left;
    // 290 leaves some slack.
    EXPECT_GT(Ui().timeNextSpin, 290);
    EXPECT_TRUE(Wheel().freeTxt->activeSelf()) << "the button offers a spin by video now";
}

TEST_F(RewardScreens, FreeSpinsLengthenTheWaitUpTo1600AndSpinAgainDoesNot) {
    // Value-initialised, so each entry is 0, the Diamond1 type. The wheel's Start keeps a table
    // that is already there, so this one is not replaced.
    FortuneWheelController::ArrPrizes = FortuneWheelController::PrizeTable{};  // gems only: no spin again
    std::vector<int> waits;
    for (int i = 0; i < 7; ++i) {
        // Both resets are needed: besides the flag, SpinIt checks the saved wait, as the test with
        // the other process shows.
        PlayerprefSave::SetTimeStartSpin(0);  // the wait has run out
        Ui()._isSpin = true;
        Wheel().SpinIt();
        waits.push_back(PlayerprefSave::TimeSpin());
        Play(kSpinSeconds + 0.1f);
    }
    // The wait grows by 60, 144, 300 and 640 s until the limit of 1600 stops it on the sixth spin.
    // The seventh shows that it stays there.
    EXPECT_EQ(waits, (std::vector<int>{300, 360, 504, 804, 1444, 1600, 1600}));
    const int counted = PlayerprefSave::CountSpin();
    // 504 lies below the limit, so a wrong lengthening would show. At 1600 the value could not
    // rise and the check would pass for nothing.
    PlayerprefSave::SetTimeSpin(504);
    Land(270);
    ASSERT_TRUE(Ui()._isSpin) << "a free spin at once";
    EXPECT_LE(UIController::SavedSpinWaitLeft(), 0) << "saved too";
    ASSERT_EQ(Ui().timeNextSpin, 0);
    Wheel().SpinIt();
    EXPECT_EQ(PlayerprefSave::TimeSpin(), 504);
    EXPECT_EQ(PlayerprefSave::CountSpin(), counted);
    // The extra spin is used up by the spin it paid for, so the next free one counts and lengthens
    // the wait again.
    EXPECT_FALSE(Wheel().isSpinAgain);
}

TEST_F(RewardScreens, TheSecondSpinIsAnUpgradeAndEveryTenthADiamond3OrUpgrade) {
    // The draw reads the total with the current spin already added, so 2 means the second spin.
    // Tests that call SpinIt with 2 saved are therefore drawing for a third.
    engine::PlayerPrefs::SetInt(SaveKeys::SpinTime, 2);
    EXPECT_EQ(Wheel().GenerateRandomPrize(), 150);
    // The draw between the two angles is random, so each total is checked for being one of them,
    // not for a particular one.
    for (int spins : {10, 20, 30, 40, 50, 60}) {
        engine::PlayerPrefs::SetInt(SaveKeys::SpinTime, spins);
        const int angle = Wheel().GenerateRandomPrize();
        EXPECT_TRUE(angle == 210 || angle == 150) << spins << " spins gave " << angle;
    }
}

TEST_F(RewardScreens, ThePrizeTableFillsInRowOrderAndLeavesTheRestToDiamond1) {
    // The third number of a row is its share of the 100 entries: 40 fill 0 to 39, 30 fill 40 to 69
    // and 20 fill 70 to 89. Entries 90 to 99 are left at 0.
    const auto short_ = FortuneWheelController::BuildPrizeTable({{3, 0, 40}, {5, 0, 30}, {2, 0, 20}});
    EXPECT_EQ(short_[0], 3);
    EXPECT_EQ(short_[39], 3);
    EXPECT_EQ(short_[40], 5);
    EXPECT_EQ(short_[70], 2);
    EXPECT_EQ(short_[90], 0) << "the rest is Diamond1";
    // The first row takes 0 to 79, so only 20 of the second row's 80 entries still fit, at 80 to
    // 99.
    const auto over = FortuneWheelController::BuildPrizeTable({{4, 0, 80}, {1, 0, 80}});
    EXPECT_EQ(over[99], 1) << "filling stops at 100";
    EXPECT_EQ(FortuneWheelController::SlotAngle(9), 0) << "no slot: grants nothing";
    EXPECT_EQ(FortuneWheelController::SlotAngle(-1), 0);

    Ui().ShowFortuneWheelUI();
    Play(0.1f);
    ASSERT_TRUE(FortuneWheelController::ArrPrizes.has_value());
    const auto built = *FortuneWheelController::ArrPrizes;
    // If Start built the table again, all 100 entries would now be 4 and differ from the copy
    // taken above.
    RemoteDataController::Instance()->fortuneWheelData = {{4, 0, 100}};
    Wheel().Start();
    EXPECT_EQ(*FortuneWheelController::ArrPrizes, built) << "built once per app run";
}

TEST_F(RewardScreens, PrizesWithEveryCostumeOwnedAndAtTheLastUpgradeLevel) {
    for (const Character& costume : GameManager::Instance()->dataCharacter->characters) {
        PlayerprefSave::UnlockCostume(costume.Id_Character);
    }
    Land(30);
    EXPECT_EQ(PlayerprefSave::CurrentCostume(), 0) << "every costume owned: costume 0 again";

    // The highest level is the index of the last row, one less than the number of rows.
    const int last = static_cast<int>(RemoteDataController::Instance()->upgradeData.size()) - 1;
    PlayerPrefsController::SetLevelHitpoint(last);
    // The upgrade prize raises the stat that idUpgrate names, 0 for hit points and 1 for damage.
    // Setting it by hand makes the outcome certain.
    Wheel().idUpgrate = 0;
    Land(150);
    EXPECT_EQ(PlayerPrefsController::LevelHitpoint(), last) << "capped at the table's last row";
    EXPECT_TRUE(Ui().upgradeParticle->activeSelf());
    EXPECT_EQ(Ui().upgradeParticle->transform()->position(), Ui().upgradeCards[0]->position())
        << "the burst plays over the hit-point card";
    EXPECT_EQ(Count("upgrade_item"), 0) << "no upgrade was granted";
    EXPECT_EQ(LastEvent("spin_reward"), (std::vector<engine::AnalyticsParameter>{
                                            {"count_spin", std::int64_t{PlayerprefSave::CountSpin()}},
                                            {"reward", std::string("upgrade_item")},
                                            {"gem_spin", std::int64_t{0}}}))
        << "the wheel still reports its prize";
    // Starts from 0, well away from the cap, so this time the level does rise and upgrade_item is
    // sent with it.
    PlayerPrefsController::SetLevelDamage(0);
    Wheel().idUpgrate = 1;
    Land(150);
    EXPECT_EQ(PlayerPrefsController::LevelDamage(), 1);
    EXPECT_EQ(LastEvent("upgrade_item"),
              (std::vector<engine::AnalyticsParameter>{{"type_of_upgrade", std::string("spin")},
                                                       {"type_item", std::string("DAMEGE")},
                                                       {"level_item", std::int64_t{1}},
                                                       {"gem_upgrate", std::int64_t{0}}}))
        << "the level after the rise";
}

TEST_F(RewardScreens, AVideoRewardForAClosedWheelGrantsNoSpin) {
    Ui().ShowFortuneWheelUI();
    Play(0.1f);
    Ui().HideFortuneWheelUI();
    // Called directly, as a reward that arrives after the wheel has been closed. The saved spin
    // total must stay 0 as well, so nothing is used up unseen.
    Wheel().OncompleteRewardVideo({});
    EXPECT_FALSE(Wheel().spinning);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::SpinTime), 0);
}

TEST_F(RewardScreens, ACostumeWonOnTheWheelIsWornAtOnce) {
    Wheel().currentRng = 30;
    Wheel().GrantPrize();
    Wheel().ReceivePrize();
    const GameManager& manager = *GameManager::Instance();
    const int won = PlayerprefSave::CurrentCostume();
    // A new game still has costumes to win, so 0 would mean that none was granted. The mesh check
    // below would then pass on the starting costume.
    ASSERT_NE(won, 0);
    EXPECT_EQ(manager.skinnedMeshPlayer->sharedMesh, manager.dataCharacter->characters[static_cast<size_t>(won)].mesh_skin)
        << "the main screen's runner wears costume " << won;
    EXPECT_EQ(Count("character_unlock"), 1) << "the wheel's unlock is in the event catalogue";
}

TEST_F(RewardScreens, AFreeSpinTappedWhileAVideoSpinTurnsWaitsAndTheVideoSpinIsPaid) {
    PlayerprefSave::SetTimeStartSpin(Utils::timeNow());  // the wait runs: the button offers a video
    // Makes the screen read the saved wait again; until then it would still offer the free spin of
    // the first run.
    Ui().LoadSpin();
    ASSERT_TRUE(TapWidget("BtnWheel"));
    Play(0.5f);
    ASSERT_TRUE(TapWidget("BtnSpin"));
    PlayUntilTurning();
    ASSERT_TRUE(Wheel().spinning) << "the video paid for a spin";
    // Noted while the wheel turns, so the checks at the end can tell whether the second tap
    // replaced the prize.
    const int landing = Wheel().currentRng;
    PlayerprefSave::SetTimeStartSpin(0);  // the wait runs out while the wheel turns
    Ui().LoadSpin();
    // Enough frames for the screen to see that the wait is over, yet short enough that the tap
    // below still meets a turning wheel.
    Play(1.1f);
    ASSERT_TRUE(Ui()._isSpin);
    ASSERT_TRUE(TapWidget("BtnSpin"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::SpinTime), 1) << "no second spin started";
    Play(kSpinSeconds);
    EXPECT_FALSE(Wheel().spinning);
    EXPECT_EQ(Wheel().currentRng, landing);
    const float z = Wheel().transform()->localEulerAngles().z;
    EXPECT_NEAR(std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f), static_cast<float>(landing), 0.5f);
    EXPECT_EQ(Count("spin_reward"), 1);
    EXPECT_TRUE(Ui()._isSpin) << "the free spin is still there";
}

TEST_F(RewardScreens, ARowWhoseRewardTypeNamesNoPrizeIsAnEmptySlotThatGrantsNothing) {
    // The first three rows have a share of 0 and type 9 takes all 100 entries, so any draw gives
    // the nameless prize. The rows must change before the wheel opens, because its table is built
    // once.
    RemoteDataController::Instance()->fortuneWheelData = {{0, 50, 0}, {1, 100, 0}, {2, 200, 0}, {9, 0, 100}};
    engine::PlayerPrefs::SetInt(SaveKeys::SpinTime, 2);  // past the fixed second spin
    OpenWheel();
    EXPECT_TRUE(Wheel().emptySlot->activeSelf());
    const int diamonds = PlayerPrefsController::Diamond();
    Wheel().SpinIt();
    ASSERT_TRUE(Wheel().spinning);
    EXPECT_EQ(Wheel().currentRng, FortuneWheelController::kEmptySlotAngle);
    Play(kSpinSeconds + 0.1f);
    EXPECT_FALSE(Wheel().spinning);
    const float z = Wheel().transform()->localEulerAngles().z;
    EXPECT_NEAR(std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f), 0.0f, 0.5f) << "it rests on the empty slot";
    EXPECT_EQ(PlayerPrefsController::Diamond(), diamonds);
    EXPECT_EQ(Count("spin_reward"), 0);
    EXPECT_GT(Ui().timeNextSpin, 290) << "the free spin was taken all the same";
}

TEST_F(RewardScreens, AFreeSpinTakenByAnotherProcessIsNotTakenAgain) {
    // The wheel is opened first, so the screen holds a flag that the saved values below then
    // contradict. SpinIt has to believe the saved ones.
    OpenWheel();
    ASSERT_TRUE(Ui()._isSpin);
    PlayerprefSave::SetTimeStartSpin(Utils::timeNow() - 10);  // the other process spun 10 s ago
    PlayerprefSave::SetTimeSpin(300);
    Wheel().SpinIt();
    EXPECT_FALSE(Wheel().spinning);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::SpinTime), 0);
    EXPECT_EQ(PlayerprefSave::TimeSpin(), 300) << "its wait is not lengthened twice";
    EXPECT_FALSE(Ui()._isSpin);
    // 300 s less the 10 already gone leaves 290; the 2 s of slack cover the time the test itself
    // takes.
    EXPECT_GE(Ui().timeNextSpin, 288) << "the countdown goes on from the saved wait";
}

namespace {

class WheelSaves : public RewardScreens, public ::testing::WithParamInterface<int> {
protected:
    WheelSaves() : RewardScreens(test_kit::CommitLogStore::For()) {}
    // A cast to a reference throws if the services hold some other store, so a wrong set-up fails
    // at once.
    test_kit::CommitLogStore& Log() { return dynamic_cast<test_kit::CommitLogStore&>(services.store()); }
};

// Keys whose values differ between two states, the upgrade stats aside: every refresh of the
// upgrade panel rewrites those from the levels.
std::vector<std::string> Changed(const test_kit::CommitLogStore::State& from, const test_kit::CommitLogStore::State& to) {
    const std::set<std::string_view> derived{SaveKeys::HpPlayer, SaveKeys::BoosterPlayer, SaveKeys::DamagePlayer};
    std::set<std::string> keys;
    // Takes the keys of both states, so one that was added or removed counts as changed too. The
    // set also keeps them sorted, which lets two results be compared with ==.
    for (const auto& [key, value] : from) keys.insert(key);
    for (const auto& [key, value] : to) keys.insert(key);
    std::vector<std::string> changed;
    for (const std::string& key : keys) {
        const auto a = from.find(key);
        const auto b = to.find(key);
        // Equal means present in both states with the same value. A key missing before and holding
        // 1 afterwards differs by presence alone.
        const bool same = (a == from.end()) == (b == to.end()) && (a == from.end() || a->second == b->second);
        if (!same && !derived.contains(key)) changed.push_back(key);
    }
    return changed;
}

}  // namespace

// Each prize kind, a nameless one too, by free spin and by video: from the tap to the prize on
// show, every state the store commits holds either none of the spin or all of it.
TEST_P(WheelSaves, NoStopDuringASpinLeavesItHalfSaved) {
    const int rewardType = GetParam();
    // The second pass runs on what the first one saved, so the set-up and the snapshot are made
    // anew each time.
    for (const bool byVideo : {false, true}) {
        SCOPED_TRACE(byVideo ? "by video" : "free");
        FortuneWheelController::ArrPrizes.emplace();
        // With one type in every entry, the random draw cannot land on another kind of prize.
        FortuneWheelController::ArrPrizes->fill(rewardType);
        engine::PlayerPrefs::SetInt(SaveKeys::SpinTime, 2);  // past the fixed second spin
        PlayerprefSave::SetTimeStartSpin(0);                  // a free spin is there
        Ui().LoadSpin();
        OpenWheel();
        // Taken after the wheel has opened, so the writes of the set-up and of the opening are not
        // counted as part of the spin.
        const test_kit::CommitLogStore::State before = Log().Values();
        const size_t first = Log().Commits().size();
        if (byVideo) {
            Wheel().OncompleteRewardVideo({});
        } else {
            Wheel().SpinIt();
        }
        ASSERT_TRUE(Wheel().spinning);
        Play(kSpinSeconds + 0.1f);
        ASSERT_FALSE(Wheel().spinning);
        const test_kit::CommitLogStore::State after = Log().Values();
        const std::vector<std::string> spin = Changed(before, after);
        // Makes sure the spin changed something. With an empty list, the comparison below would
        // accept commits that hold nothing.
        EXPECT_NE(std::find(spin.begin(), spin.end(), SaveKeys::SpinTime), spin.end());
        for (size_t i = first; i < Log().Commits().size(); ++i) {
            const test_kit::CommitLogStore::State& saved = Log().Commits()[i];
            // Each commit is compared with the state before the spin, not with the previous
            // commit. One that holds the new spin total but not yet the prize gives a shorter list
            // than the full spin and fails.
            const std::vector<std::string> done = Changed(before, saved);
            EXPECT_TRUE(done.empty() || done == spin)
                << "commit " << i - first << " holds " << testing::PrintToString(done) << " of "
                << testing::PrintToString(spin);
        }
        Ui().HideFortuneWheelUI();
        Play(0.1f);
    }
}

// 0 to 5 are the types that name a prize; 9 stands for a row that names none.
INSTANTIATE_TEST_SUITE_P(EachPrize, WheelSaves, ::testing::Values(0, 1, 2, 3, 4, 5, 9));
