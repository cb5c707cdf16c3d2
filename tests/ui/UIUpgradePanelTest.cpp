// The upgrade panel on its shipped cards: stats from the saved levels, what each row offers for
// the gems at hand, the damage lock of the first levels, gem and video purchases and stale input.
#include "data/PlayerPrefsController.h"
#include "data/RemoteDataController.h"
#include "flow/FlowScene.h"
#include "platform/ads/AdSdk.h"
#include "platform/scene/GameObject.h"
#include "scenes/screens/Panels.h"
#include "services/ControlAds.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Type = UIController::TypeItemUpgrade;

// The defaulted comparison lets one EXPECT_EQ check all three stats, so a purchase that changes
// the wrong one fails too.
struct Stats {
    int hp, damage, booster;
    bool operator==(const Stats&) const = default;
};

// Row i: price 100 + 50 i, hit points 150 + 25 i, damage 20 + 5 i, booster 5 i %.
std::vector<DataUpGrade> Table(int rows) {
    // Saved levels count from 0 and index these rows. Row 2, the last of the default three, costs
    // 200 and gives 200 hit points, 30 damage and 10 % booster.
    std::vector<DataUpGrade> table;
    for (int i = 0; i < rows; ++i) table.push_back({i + 1, 100 + 50 * i, 150 + 25 * i, 20 + 5 * i, 5 * i});
    return table;
}

// Tests call Save first and Open second, so the panel is built from the saved progress. Purchases
// then go through the buttons or straight into the controller, and the results are read back from
// the saved preferences, the panel's widgets and the last analytics event.
class UIUpgradePanel : public FlowScene {
protected:
    UIUpgradePanel() {
        // Rewards reach the game through the SDK's reward event, switched on before start-up.
        services.SetAdFill(engine::AdFill::Grant);
        services.ads().SetClientSideCallbacks(true);
        services.ads().Init("upgrade-test");
    }

    // Saved progress: `completed` levels done, `gems` in hand, the three upgrade levels.
    void Save(int completed, int gems, int hitpoint, int damage, int booster) {
        SaveLaunchedProgress(completed, 0);
        // SetDiamond adds to the balance, so the difference is passed: with 30 gems in hand and
        // 100 wanted, it gets 70.
        PlayerPrefsController::SetDiamond(gems - PlayerPrefsController::Diamond());
        PlayerPrefsController::SetLevelHitpoint(hitpoint);
        PlayerPrefsController::SetLevelDamage(damage);
        PlayerPrefsController::SetLevelBooster(booster);
    }

    // The price table is replaced before the panel is built, so the rows under test are the ones
    // it shows. ControlAds is created here because the video buttons need it.
    void Open(int rows = 3) {
        Create();
        engine::GameObject::Create("ControlAds")->AddComponent<ControlAds>();
        RemoteDataController::Instance()->upgradeData = Table(rows);
        BuildUpgradePanel(*ui, engine::GameObject::Create("MainScreen")->transform());
        RunFor(0.2f);
    }

    void Play(float seconds) {
        for (float t = 0; t < seconds; t += frameSeconds) {
            // The ad SDK gets the same time step as the scene, which is what carries a rewarded
            // video to its end and delivers the reward.
            engine::AdSdk::Instance().Update(frameSeconds);
            Frame();
        }
    }

    static Stats Saved() {
        return {PlayerPrefsController::HPPlayer(), PlayerPrefsController::DamagePlayer(),
                PlayerPrefsController::BoosterPlayer()};
    }
    // This tells only whether the button is visible. Whether it reacts is a separate matter,
    // enabled(), and the damage lock relies on the difference.
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->gameObject()->activeSelf(); }
    static void Click(const engine::Ref<engine::Button>& button) { button->onClick.Invoke(); }
    // The last upgrade event: how it was paid, the upgrade, the level and the price reported.
    std::vector<engine::AnalyticsParameter> UpgradeEvent() const {
        const engine::AnalyticsEvent* event = LastEvent("upgrade_item");
        // With no event the list is empty, so a comparison with Upgrade fails instead of reading
        // through null.
        return event ? event->parameters : std::vector<engine::AnalyticsParameter>{};
    }
    static std::vector<engine::AnalyticsParameter> Upgrade(const char* paid, const char* item, int level, int price) {
        // The parameters are compared as a vector, so their order here must match the order in
        // which the game reports them.
        return {{"type_of_upgrade", std::string(paid)}, {"type_item", std::string(item)},
                {"level_item", std::int64_t{level}}, {"gem_upgrate", std::int64_t{price}}};
    }
};

}  // namespace

TEST_F(UIUpgradePanel, EachRowShowsItsLevelEffectAndPriceAndTheStatsFollowTheLevels) {
    Save(5, 0, 2, 1, 0);
    Open();
    EXPECT_EQ(Saved(), (Stats{200, 25, 0}));
    // The label counts from 1: saved level 2 of three rows reads 3/3. The stats come from the same
    // row, 150 + 25 * 2 = 200.
    EXPECT_EQ(ui->txtLevelHitPoint->text, "Level 3/3");
    EXPECT_EQ(ui->txtHpHitPoint->text, "+200");
    EXPECT_EQ(ui->txtLevelDamage->text, "Level 2/3");
    EXPECT_EQ(ui->txtDamage->text, "+25");
    // The price shown is that of the current row, which buys the step to the next one: row 1 costs
    // 100 + 50 = 150.
    EXPECT_EQ(ui->txtCoinDamage->text, "150");
    EXPECT_EQ(ui->txtPercentBooster->text, "+0%");
}

TEST_F(UIUpgradePanel, GemsEqualToThePriceOfferTheGemButtonOneLessTheVideo) {
    Save(5, 100, 0, 0, 0);
    Open();
    EXPECT_TRUE(Shown(ui->btnCoinHitPoint));
    EXPECT_FALSE(Shown(ui->btnVideoHitPoint));
    // One gem is taken away, 100 to 99, and the rows have to be redrawn by hand for the buttons to
    // follow.
    PlayerPrefsController::SetDiamond(-1);
    ui->ShowItemUpgrade();
    EXPECT_FALSE(Shown(ui->btnCoinHitPoint));
    EXPECT_TRUE(Shown(ui->btnVideoHitPoint));
}

TEST_F(UIUpgradePanel, TheLastRowReadsLevelTenOfTenWithMaxAndNoButtons) {
    Save(5, 100000, 0, 0, 9);
    Open(10);
    EXPECT_EQ(ui->txtLevelBooster->text, "Level 10/10");
    EXPECT_EQ(ui->txtPercentBooster->text, "+45%");
    // The last row still fills in its price, 100 + 50 * 9 = 550, though no button is left to pay
    // it with.
    EXPECT_EQ(ui->txtCoinBooster->text, "550");
    EXPECT_FALSE(Shown(ui->btnCoinBooster));
    EXPECT_FALSE(Shown(ui->btnVideoBooster));
    EXPECT_TRUE(ui->txtMaxBooster->activeSelf());
    EXPECT_FALSE(ui->txtMaxHitPoint->activeSelf());
}

TEST_F(UIUpgradePanel, SavedLevelsPastAShrunkTableShowTheLastRowAndSellNothing) {
    Save(5, 100000, 7, 0, 3);
    Open();
    // Levels 7 and 3 both fall back to row 2, giving 200 hit points and 10 % booster, while damage
    // stays on row 0 with 20.
    EXPECT_EQ(Saved(), (Stats{200, 20, 10}));
    EXPECT_EQ(ui->txtLevelHitPoint->text, "Level 3/3");
    EXPECT_TRUE(ui->txtMaxHitPoint->activeSelf());
    EXPECT_FALSE(Shown(ui->btnCoinHitPoint));
    // The button is hidden, so the controller is called directly. The saved 7 must survive, not be
    // cut down to the table's size.
    ui->UpdagradItemCoin(7, Type::HITPOINT);
    EXPECT_EQ(PlayerPrefsController::LevelHitpoint(), 7) << "nothing bought past the table";
    EXPECT_EQ(PlayerPrefsController::Diamond(), 100000);
}

TEST_F(UIUpgradePanel, DamageIsLockedOnLevelsOneAndTwoWithOrWithoutGems) {
    // Completed counts finished levels, so 0 and 1 put the player on levels 1 and 2.
    for (const int completed : {0, 1}) {
        for (const int gems : {0, 1000}) {
            SCOPED_TRACE("level " + std::to_string(completed + 1) + ", gems " + std::to_string(gems));
            Save(completed, gems, 0, 0, 0);
            Open();
            EXPECT_TRUE(ui->lockedDamage->activeSelf());
            EXPECT_FALSE(Shown(ui->btnCoinDamage)) << "no gem purchase of damage";
            // Without gems the video button is visible but disabled. With gems neither button
            // shows, as the lock also withholds the gem one.
            EXPECT_EQ(Shown(ui->btnVideoDamage), gems == 0);
            EXPECT_FALSE(ui->btnVideoDamage->enabled()) << "the video button does not react";
            EXPECT_EQ(Shown(ui->btnCoinHitPoint), gems > 0) << "the other rows are not locked";
            // Open builds a new scene on each pass, so the old controller has to go first.
            engine::Destroy(ui->gameObject());
            Frame();
        }
    }
}

TEST_F(UIUpgradePanel, FromLevelThreeDamageIsOnSale) {
    Save(2, 1000, 0, 0, 0);
    Open();
    EXPECT_FALSE(ui->lockedDamage->activeSelf());
    EXPECT_TRUE(Shown(ui->btnCoinDamage));
    EXPECT_TRUE(ui->btnCoinDamage->enabled());
}

TEST_F(UIUpgradePanel, AGemPurchaseRaisesOnlyItsUpgradeAndReportsTheLevelAfterTheRise) {
    Save(5, 240, 0, 0, 0);
    Open();
    const Stats before = Saved();
    Click(ui->btnCoinDamage);
    EXPECT_EQ(PlayerPrefsController::LevelDamage(), 1);
    // Row 0 costs 100, so 240 gems leave 140.
    EXPECT_EQ(PlayerPrefsController::Diamond(), 140);
    EXPECT_EQ(Saved(), (Stats{before.hp, 25, before.booster}));
    EXPECT_TRUE(ui->upgradeParticle->activeSelf());
    EXPECT_EQ(UpgradeEvent(), Upgrade("gem", "DAMEGE", 1, 150)) << "the new level and the next price";
    EXPECT_EQ(ui->txtLevelDamage->text, "Level 2/3");
    EXPECT_FALSE(Shown(ui->btnCoinDamage)) << "140 gems do not cover the next 150";
    EXPECT_TRUE(Shown(ui->btnVideoDamage));
}

TEST_F(UIUpgradePanel, TheBurstPlaysOverTheCardJustRaised) {
    Save(5, 1000, 0, 0, 0);
    Open();
    // 1000 gems cover the three first-row prices of 100, so no purchase is turned down for lack of
    // gems.
    const struct {
        const engine::Ref<engine::Button>& coin;
        Type card;
    } purchases[] = {{ui->btnCoinBooster, Type::BOOSTER}, {ui->btnCoinHitPoint, Type::HITPOINT},
                     {ui->btnCoinDamage, Type::DAMEGE}};
    for (const auto& purchase : purchases) {
        Click(purchase.coin);
        // The enum's value is the card's index, so upgradeCards must stay in the order of
        // TypeItemUpgrade.
        const engine::Vector3 card = ui->upgradeCards[static_cast<size_t>(purchase.card)]->position();
        EXPECT_EQ(ui->upgradeParticle->transform()->position(), card) << UIController::UpgradeName(purchase.card);
    }
}

TEST_F(UIUpgradePanel, AStaleGemClickBuysNothingTwice) {
    Save(5, 1000, 0, 0, 0);
    Open();
    ui->UpdagradItemCoin(0, Type::HITPOINT);
    // The first call raised the level to 1, so a request made for level 0 is out of date and must
    // cost nothing: 1000 - 100 = 900.
    ui->UpdagradItemCoin(0, Type::HITPOINT);
    EXPECT_EQ(PlayerPrefsController::LevelHitpoint(), 1);
    EXPECT_EQ(PlayerPrefsController::Diamond(), 900);
}

TEST_F(UIUpgradePanel, AVideoPurchaseCostsNoGemsReportsTheLevelBeforeTheRiseAndGrantsOnce) {
    // 10 gems are below row 1's price of 150, so the booster row offers the video.
    Save(5, 10, 0, 0, 1);
    Open();
    ASSERT_TRUE(Shown(ui->btnVideoBooster));
    Click(ui->btnVideoBooster);
    // The controller notes what the video is for, as the reward arrives only later.
    EXPECT_EQ(ui->typeReward, TypeRewardVideo::upgrate);
    // Six seconds are enough for the video to end and its reward to come in.
    Play(6.0f);
    EXPECT_EQ(PlayerPrefsController::LevelBooster(), 2);
    EXPECT_EQ(PlayerPrefsController::Diamond(), 10);
    EXPECT_EQ(PlayerPrefsController::BoosterPlayer(), 10);
    EXPECT_EQ(UpgradeEvent(), Upgrade("ads", "BOOSTER", 1, 150)) << "the level before the rise and its price";
    // The reward is delivered again by hand, with no new video behind it.
    ui->OncompleteRewardVideo({});
    EXPECT_EQ(PlayerPrefsController::LevelBooster(), 2) << "a second reward grants nothing";
}

// A full disk: nothing is sold or granted that cannot be saved, and nothing of it is reported.
TEST_F(UIUpgradePanel, APurchaseThatCannotBeSavedIsNotMadeNorReported) {
    Save(5, 240, 0, 0, 0);
    Open();
    // Saves start to fail only now, because the progress above had to be stored first.
    FailSaves();
    engine::Log::Capture log;
    Click(ui->btnCoinDamage);
    EXPECT_EQ(PlayerPrefsController::LevelDamage(), 0);
    EXPECT_EQ(PlayerPrefsController::Diamond(), 240);
    EXPECT_FALSE(ui->upgradeParticle->activeSelf());
    EXPECT_EQ(CountEvents("upgrade_item"), 0);
    EXPECT_TRUE(log.Contains(UIController::kNotSavedMessage)) << "the player is told";
    EXPECT_TRUE(Shown(ui->btnCoinDamage)) << "still on sale";
    FailSaves(false);
    // The failed attempt left level and gems as they were, so the same click now buys the first
    // step and reports it like any other.
    Click(ui->btnCoinDamage);
    EXPECT_EQ(PlayerPrefsController::LevelDamage(), 1);
    EXPECT_EQ(UpgradeEvent(), Upgrade("gem", "DAMEGE", 1, 150));
}

TEST_F(UIUpgradePanel, AVideoUpgradeThatCannotBeSavedIsNotGrantedNorReported) {
    Save(5, 10, 0, 0, 1);
    Open();
    FailSaves();
    engine::Log::Capture log;
    // A full view does not help here: the reward arrives, but the level stays at 1 because the
    // rise cannot be stored.
    Click(ui->btnVideoBooster);
    Play(6.0f);
    EXPECT_EQ(PlayerPrefsController::LevelBooster(), 1);
    EXPECT_EQ(CountEvents("upgrade_item"), 0);
    EXPECT_TRUE(log.Contains(UIController::kNotSavedMessage));
}

TEST_F(UIUpgradePanel, AVideoRewardArrivingAfterTheMainScreenWasLeftGrantsNothing) {
    Save(5, 10, 0, 0, 0);
    Open();
    Click(ui->btnVideoHitPoint);
    // One second leaves the video still playing, so its reward comes in during the later six
    // seconds, with the controller already gone.
    Play(1.0f);
    engine::Destroy(ui->gameObject());  // the scene reloads while the video plays
    Play(6.0f);
    EXPECT_EQ(PlayerPrefsController::LevelHitpoint(), 0);
    EXPECT_EQ(PlayerPrefsController::Diamond(), 10);
}
