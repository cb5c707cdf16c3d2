// The key chest on the shipped game scene: keys won on the win screen, the next button's hand-over
// at the third key, and the visit's boxes, keys, videos and prizes, tapped through the real
// pointer path.
#include "bot/ChestVisit.h"
#include "bot/ScreenTaps.h"
#include "data/PlayerprefSave.h"
#include "data/SaveKeys.h"
#include "flow/GameManager.h"
#include "platform/analytics/MemoryAnalyticsSink.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Time.h"
#include "rewards/ControlBestReward.h"
#include "rewards/ItemReward.h"
#include "rewards/ShowKeyGamePlay.h"
#include "scenes/MainScreenScene.h"
#include "support/CommitLogStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Plays the key chest from the win that earns a key to the prize that spends it, checking the
// saved values, the widgets and, for one test, each commit of the store. Most tests skip the win
// and open the chest directly, then tap boxes and let time pass. Two key counts run side by side:
// keyReward is the saved number, keyOpenRewards the number left to spend in the visit. A prize is
// saved at the tap but shown about 1.2 s later, so the played times decide which of the two a
// check sees.
constexpr float kEndScreenSeconds = 6.0f;
// Long enough for a rewarded video to run to its end and grant its keys.
constexpr float kVideoSeconds = 20.0f;

class KeyChest : public MainScreenScene {
protected:
    // Level 5, past the tutorial, in the first costume.
    KeyChest() : MainScreenScene(test_kit::CommitLogStore::For()) {
        // The saves and the sink come before Launch, so the scene starts with them in place.
        // Costume 0 is owned from here on and is not among the candidates for the best box.
        engine::PlayerPrefs::SetInt(SaveKeys::TutorialStep, 3);
        PlayerprefSave::UnlockCostume(0);
        services.AddAnalyticsSink(analytics);
        Launch(4, 0);
    }
    std::shared_ptr<engine::MemoryAnalyticsSink> analytics = std::make_shared<engine::MemoryAnalyticsSink>();

    static ControlBestReward& Chest() { return *Ui().keyChestUI->GetComponent<ControlBestReward>(); }
    static ItemReward& Box(size_t i) { return *Chest().itemReward[i]->GetComponent<ItemReward>(); }
    // The best box is the one holding a costume, or, when no costume is on offer, the one whose
    // coins equal the special amount. Opening a box changes neither, so the answer holds through a
    // visit. It falls back to 0 if nothing matches.
    static size_t BestBox() {
        for (size_t i = 0; i < Chest().itemReward.size(); ++i) {
            if (!Box(i).isRewardCoin || Box(i).coin == Chest().specialRewardCoin) return i;
        }
        return 0;
    }
    // The first closed ordinary box.
    static size_t CoinBox(size_t skip = 0) {
        for (size_t i = 0; i < Chest().itemReward.size(); ++i) {
            // The skip count drops only for boxes that pass the other tests, so CoinBox(1) is the
            // second closed ordinary box, wherever the best box lies. An opened box drops out,
            // which shifts the answers of later calls.
            if (i != BestBox() && !Box(i)._isOpen && skip-- == 0) return i;
        }
        return 0;
    }
    // Unlike CoinBox this may return the best box. With all boxes open it returns 0, which is then
    // an open box.
    static size_t ClosedBox() {
        for (size_t i = 0; i < Chest().itemReward.size(); ++i) {
            if (!Box(i)._isOpen) return i;
        }
        return 0;
    }
    // Shows the chest without a win, and the short play gives its components time to start and
    // fill the boxes. Anything the boxes depend on must be set before this call.
    void OpenChest() {
        Ui().keyChestUI->SetActive(true);
        Play(0.1f);
    }
    ::testing::AssertionResult TapBox(size_t i) { return TapWidget("ChestBox" + std::to_string(i)); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeInHierarchy(); }
    // The win is declared through the game manager instead of being run for. A failed ASSERT
    // leaves only this helper, not the test that called it, so the caller's next checks still run.
    void WinTheLevel() {
        ASSERT_TRUE(TapWidget("BtnPlay"));
        Play(4.7f);
        GameManager::Instance()->GameWin();
        Play(kEndScreenSeconds);
        if (Shown(Ui().unlockNewSkinUI)) {  // a costume's level reached: its offer comes first
            ASSERT_TRUE(TapWidget("BtnNoThanksSkin"));
            Play(0.5f);
        }
        ASSERT_TRUE(Ui().panelGameWin->activeInHierarchy());
    }
    // A key counts as lit when it carries the row's own "on" sprite, so this reads what the win
    // screen shows and not the saved number.
    static int LitKeys() {
        const auto* row = Ui().panelGameWin->transform()->Find("KeyRow")->gameObject()->GetComponent<ShowKeyGamePlay>();
        return static_cast<int>(std::count_if(row->keyRewards.begin(), row->keyRewards.end(),
                                              [&](const auto& key) { return key->sprite == row->spKeyOn; }));
    }
};

}  // namespace

// A win adds one key with 3 as the ceiling: 0 gives 1, 2 gives 3, and 3 stays 3. A negative save
// counts as none, so -4 gives 1 and not -3. Each case plays on from the level the one before it
// led to.
TEST_F(KeyChest, EachWinAddsAKeyUpToThreeAndTheThirdSendsNextToTheChest) {
    struct Case {
        int keysBefore;
        int keysAfter;
        bool chest;
    };
    for (const Case c : {Case{0, 1, false}, Case{2, 3, true}, Case{3, 3, true}, Case{-4, 1, false}}) {
        PlayerprefSave::SetkeyReward(c.keysBefore);
        Play(0.1f);
        WinTheLevel();
        EXPECT_EQ(PlayerprefSave::keyReward(), c.keysAfter) << "saved with the win, before any button";
        EXPECT_EQ(LitKeys(), c.keysAfter);
        // A handle, not an address: the next level's GameManager may take the freed one's place.
        const engine::Ref<GameManager> level = GameManager::Instance();
        // The handle turns false once the level's scene is gone. That tells the two outcomes
        // apart: the chest opens over the living scene, while a plain next loads another.
        ASSERT_TRUE(TapWidget("BtnNext"));
        Play(0.5f);
        EXPECT_EQ(Shown(Ui().keyChestUI), c.chest) << c.keysBefore << " keys before the win";
        EXPECT_EQ(static_cast<bool>(level), c.chest) << "the chest holds the scene; else the next level";
        if (c.chest) {
            // The chest must be left here, so that the next case finds a main screen with its play
            // button.
            Chest().btnReturnGameplay();
            Play(0.5f);
            EXPECT_NE(GameManager::Instance(), level) << "leaving the chest loads the next level";
        }
    }
}

// In these cases a costume is offered when it is not owned and its unlock level is at most the map
// index plus one: index 0 reaches level 1, index 2 reaches level 3. By the player's level 5,
// costume 4 would be offered too.
TEST_F(KeyChest, CostumeCandidatesFollowTheSavedMapIndexNotTheLevel) {
    struct Case {
        int mapIndex;
        std::vector<int> owned;
        std::vector<int> offered;
    };
    // Unlock levels of the shipped shop table: 0, 1, 2, 3, 5, 7, ...; the player is on level 5.
    OpenChest();
    // Unlocks add up from case to case and are not undone, so the order matters: the last case
    // also still owns costume 2 from the one before.
    for (const Case& c : {Case{0, {0}, {1}}, Case{2, {0}, {1, 2, 3}}, Case{2, {0, 2}, {1, 3}}, Case{0, {0, 1}, {}}}) {
        PlayerprefSave::SetSetMap(c.mapIndex);
        for (int id : c.owned) PlayerprefSave::UnlockCostume(id);
        // Start runs again on the same component, so it has to rebuild the list of offers and not
        // append to the last one.
        Chest().Start();
        std::vector<int> offered;
        for (const ListIconUnlock& offer : Chest().listIconUnlocks) offered.push_back(offer.id);
        EXPECT_EQ(offered, c.offered) << "map index " << c.mapIndex;
    }
}

// At map index 0 costume 1 is the only candidate, so owning it empties the list and the best box
// turns to coins.
TEST_F(KeyChest, WithNoCostumeWithinReachTheBestBoxHolds250CoinsAndShowsTheCoin) {
    PlayerprefSave::UnlockCostume(1);
    OpenChest();
    EXPECT_FALSE(Shown(Chest().obj3d));
    EXPECT_TRUE(Shown(Chest().objCoin));
    const size_t best = BestBox();
    EXPECT_TRUE(Box(best).isRewardCoin);
    EXPECT_EQ(Box(best).coin, 250);
}

TEST_F(KeyChest, TheCostumeBoxUnlocksTheCostumeAndMakesItCurrent) {
    OpenChest();
    ASSERT_EQ(Chest().idCostume, 1) << "the one costume within reach of map index 0";
    EXPECT_TRUE(Shown(Chest().obj3d));
    EXPECT_FALSE(Shown(Chest().objCoin));
    EXPECT_TRUE(Chest().obj3d->transform()->Find("Costume1")->gameObject()->activeSelf()) << "the preview is dressed";
    ASSERT_TRUE(TapBox(BestBox()));
    // Plays past the 1.2 s opening, so that the costume model in the box is showing by the checks.
    Play(1.4f);
    EXPECT_TRUE(PlayerprefSave::CheckUnlockCostume(1));
    EXPECT_EQ(PlayerprefSave::CurrentCostume(), 1);
    EXPECT_TRUE(Shown(Box(BestBox()).object3d));
    const auto& events = analytics->Events();
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.name == "character_unlock"; }), 0)
        << "the event catalogue has no chest unlock: the saved flag is the record";
}

TEST_F(KeyChest, ACoinPrizeIsSavedWithItsKeyAtTheTapShows1_2sLaterAndAnOpenBoxIgnoresTaps) {
    PlayerprefSave::SetkeyReward(3);
    PlayerprefSave::SetfillKeyReward(0.5f);
    OpenChest();
    // Both boxes are chosen before the first tap. Once the first is open, CoinBox(1) would skip it
    // and return a third box.
    const size_t box = CoinBox(0), next = CoinBox(1);
    const int amount = Box(box).coin, nextAmount = Box(next).coin;
    ASSERT_TRUE(TapBox(box));
    EXPECT_EQ(PlayerprefSave::keyReward(), 2) << "the box spent one saved key";
    EXPECT_EQ(PlayerprefSave::fillKeyReward(), 0.0f);
    EXPECT_EQ(PlayerprefSave::Coin(), amount) << "saved with its key";
    Play(0.5f);
    ASSERT_TRUE(TapBox(next));
    // Measured from the first tap, this is 1.1 s, just short of its 1.2 s. The next play reaches
    // 1.3 s, when only the first prize is due, and the last one 1.8 s, past the second prize's 1.7
    // s.
    Play(0.6f);
    EXPECT_EQ(Chest().txtCoin->text, "0") << "not shown yet";
    EXPECT_FALSE(Shown(Box(box).rewardCoin));
    Play(0.2f);
    EXPECT_EQ(Chest().txtCoin->text, std::to_string(amount)) << "the next box's coins wait for that box";
    EXPECT_TRUE(Shown(Box(box).rewardCoin));
    Play(0.5f);
    EXPECT_EQ(Chest().txtCoin->text, std::to_string(amount + nextAmount));

    // Two of the three keys are spent, so one is left to lose. The tap itself lands, but it must
    // change neither the keys nor the coins.
    ASSERT_TRUE(TapBox(box));
    Play(1.5f);
    EXPECT_EQ(PlayerprefSave::keyOpenRewards, 1) << "the open box took no third key";
    EXPECT_EQ(PlayerprefSave::keyReward(), 1);
    EXPECT_EQ(PlayerprefSave::Coin(), amount + nextAmount) << "nor paid twice";
}

// A stop (a kill, a crash) anywhere in a visit finds every key spent with its prize saved, and
// every key not spent still saved for the next chest.
TEST_F(KeyChest, EveryStopDuringAVisitFindsEachPrizeSavedWithTheKeyItSpent) {
    PlayerprefSave::SetkeyReward(3);
    OpenChest();
    // The costume box goes second on purpose, so that the commits hold states both before and
    // after the unlock, with coins on either side.
    const std::vector<size_t> taps{CoinBox(0), BestBox(), CoinBox(1)};
    // Entry n is the coin total once n keys are spent, and the costume adds 0. Coin boxes of 20
    // and 30 would give {0, 20, 20, 50}.
    std::vector<int> coinsAfterTaps{0};
    for (size_t box : taps) coinsAfterTaps.push_back(coinsAfterTaps.back() + (Box(box).isRewardCoin ? Box(box).coin : 0));
    const auto& commits = test_kit::CommitLogStore::Current().Commits();
    // The commit list is held by reference and grows with the taps; this count marks where the
    // visit begins, so commits from the set-up are left out.
    const size_t before = commits.size();
    for (size_t box : taps) {
        ASSERT_TRUE(TapBox(box));
        Play(0.3f);
    }
    Play(1.5f);
    for (size_t i = before; i < commits.size(); ++i) {
        using test_kit::SavedIn;
        // The saved keys tell how far the visit had come in this commit: 2 left means 1 spent.
        // Coins and costume in the same commit must fit that number, so a key saved apart from its
        // prize fails here.
        const int spent = 3 - static_cast<int>(SavedIn(commits[i], SaveKeys::KeyReward));
        ASSERT_GE(spent, 0);
        ASSERT_LE(spent, 3);
        EXPECT_EQ(SavedIn(commits[i], SaveKeys::Coin), coinsAfterTaps[static_cast<size_t>(spent)]) << "commit " << i;
        // The costume was the second tap, so its flag is set from two spent keys on and not
        // before.
        EXPECT_EQ(SavedIn(commits[i], "customUnlock1") == 1, spent >= 2) << "commit " << i;
    }
    EXPECT_EQ(PlayerprefSave::keyReward(), 0);
    EXPECT_TRUE(PlayerprefSave::CheckUnlockCostume(1));
}

TEST_F(KeyChest, SpentKeysBringTheVideoTwiceThenOnlyClose) {
    OpenChest();
    // ClosedBox is asked afresh for each tap, as the box just opened no longer counts. The best
    // box may be among the three.
    const auto spendThreeKeys = [&] {
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(TapBox(ClosedBox()));
    };
    spendThreeKeys();
    EXPECT_EQ(PlayerprefSave::keyOpenRewards, 0);
    // 0.6 s and then 0.2 s more close in on the 0.7 s wait from both sides: the key row is still
    // there at the first check and has given way to the video button at the second.
    Play(0.6f);
    EXPECT_TRUE(Shown(Chest().showKey)) << "the row waits 0.7 s";
    EXPECT_FALSE(Shown(Chest().btnVideoKey));
    Play(0.2f);
    EXPECT_FALSE(Shown(Chest().showKey));
    EXPECT_TRUE(Shown(Chest().btnVideoKey));
    EXPECT_TRUE(Shown(Chest().btnBack));
    EXPECT_FALSE(Shown(Chest().btnClose));
    // The result of the tap is left unchecked, because only the key count matters: it must stay at
    // 0 and not fall below.
    TapBox(ClosedBox());
    EXPECT_EQ(PlayerprefSave::keyOpenRewards, 0) << "no key: the boxes take no tap";

    // Each video refills three keys, and spending them brings the buttons back after the 0.7 s
    // wait. Three at the start and two refills make 3 + 3 + 3 = 9 keys, one for each box.
    for (int video = 1; video <= 2; ++video) {
        ASSERT_TRUE(TapWidget("BtnVideoKey"));
        Play(kVideoSeconds);
        EXPECT_EQ(PlayerprefSave::keyOpenRewards, 3);
        EXPECT_EQ(PlayerprefSave::keyReward(), 3) << "saved, as won keys are";
        EXPECT_EQ(Chest().countViewVideo, video);
        EXPECT_TRUE(Shown(Chest().showKey));
        EXPECT_FALSE(Shown(Chest().btnVideoKey));
        EXPECT_FALSE(Shown(Chest().btnBack));
        spendThreeKeys();
        Play(0.8f);
    }
    EXPECT_FALSE(Shown(Chest().btnVideoKey));
    EXPECT_FALSE(Shown(Chest().btnBack));
    EXPECT_TRUE(Shown(Chest().btnClose)) << "after two videos only close is offered";
    EXPECT_TRUE(std::all_of(Chest().itemReward.begin(), Chest().itemReward.end(),
                            [](const auto& box) { return box->template GetComponent<ItemReward>()->_isOpen; }))
        << "nine keys, nine boxes";
}

TEST_F(KeyChest, AKeyVideoEndingAfterTheChestClosedGrantsNothing) {
    OpenChest();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(TapBox(CoinBox()));
    // The video button appears only after the key row's wait, so the tap below needs this pause.
    Play(1.5f);
    ASSERT_TRUE(TapWidget("BtnVideoKey"));
    engine::Log::Capture log;
    // Leaves while the video is still running. Its end then comes when the next level is already
    // up, and the visit's keys must stay at 0.
    Chest().btnReturnGameplay();
    Play(kVideoSeconds);
    EXPECT_EQ(PlayerprefSave::keyOpenRewards, 0);
    EXPECT_FALSE(Shown(Ui().keyChestUI)) << "back on the next level's main screen";
}

TEST_F(KeyChest, AShortCoinListLogsOnceAndPaysTheFallback) {
    // The list is cut before the chest opens, because the boxes take their coins from it at the
    // start. One ordinary box gets the 7 and the others get the fallback amount.
    Chest().listCoin = {7};
    engine::Log::Capture log;
    OpenChest();
    std::vector<int> ordinary;
    for (size_t i = 0; i < Chest().itemReward.size(); ++i) {
        if (i != BestBox()) ordinary.push_back(Box(i).coin);
    }
    EXPECT_EQ(std::count(ordinary.begin(), ordinary.end(), 7), 1);
    EXPECT_EQ(std::count(ordinary.begin(), ordinary.end(), ControlBestReward::kFallbackCoin),
              static_cast<long>(ordinary.size()) - 1);
    // Several boxes go without a listed coin, yet the shortage may be logged just once. The
    // capture starts before OpenChest so that it holds that line.
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& line) { return line.find("listCoin") != std::string::npos; }),
              1);
}

TEST_F(KeyChest, TheBotOpensTheBoxesWithoutVideosAndLeaves) {
    OpenChest();
    const engine::Ref<GameManager> level = GameManager::Instance();
    ChestVisit visit;
    ScreenTaps thumb;
    bool videoSeen = false;
    // One pass is one frame: the thumb, then the bot's decision, then the game. The loop ends when
    // the level's handle turns false, which means the bot has left, or after 20 s, which fails the
    // check below.
    for (float t = 0; t < 20.0f && level; t += frameSeconds) {
        thumb.Update();
        visit.Step(thumb, engine::Time::time, 0.5f);
        Play(frameSeconds);
        // Looked at after each frame and kept once true, so a video that came and went during the
        // visit would still be noticed.
        videoSeen = videoSeen || engine::AdSdk::Instance().Showing().has_value();
    }
    EXPECT_FALSE(level) << "it left by the back button";
    EXPECT_FALSE(videoSeen);
    const std::vector<std::string> wins = visit.TakeWins();
    ASSERT_FALSE(wins.empty());
    // The first win reported has to match the saved coins, which tie the bot's own tally to what
    // the chest paid.
    EXPECT_EQ(wins[0], "chest:coins+" + std::to_string(PlayerprefSave::Coin()));
    EXPECT_EQ(PlayerprefSave::keyOpenRewards, 0);
}
