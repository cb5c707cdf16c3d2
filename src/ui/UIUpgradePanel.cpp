// The upgrade panel: three rows (hit points, damage, booster) over one shared upgrade table. Each
// row shows its level, what that level gives and the price of the next, and sells the next level
// for gems or, with too few gems, for a rewarded video.
#include "data/PlayerPrefsController.h"
#include "data/RemoteDataController.h"
#include "data/UpgradeStats.h"
#include "platform/log/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/SettingsStore.h"
#include "services/SendEventAnalytics.h"
#include "ui/UIController.h"

#include <string>

namespace {

using Type = UIController::TypeItemUpgrade;

// A damage purchase is held back on the first two levels of the game.
constexpr int kDamageLockedThroughLevel = 2;

// Levels are stored from 0 and double as row indexes into the upgrade table; only the displayed
// text counts from 1.
void SetLevelItem(Type type, int level) {
    switch (type) {
        case Type::HITPOINT: PlayerPrefsController::SetLevelHitpoint(level); break;
        case Type::DAMEGE: PlayerPrefsController::SetLevelDamage(level); break;
        case Type::BOOSTER: PlayerPrefsController::SetLevelBooster(level); break;
    }
}

std::string EffectText(const DataUpGrade& row, Type type) {
    switch (type) {
        case Type::HITPOINT: return "+" + std::to_string(row.Hp);
        case Type::DAMEGE: return "+" + std::to_string(row.Damage);
        case Type::BOOSTER: return "+" + std::to_string(row.PercentBooster) + "%";
    }
    // Reached only by a value outside the three enumerators; the row then shows no effect text.
    return {};
}

// For widgets such as buttons and texts, which are shown or hidden through the object they sit on.
// A GameObject handle takes the overload below instead.
template <typename Widget>
void Show(const engine::Ref<Widget>& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

// These strings go into the analytics events as well as the log, so changing one, its spelling
// included, changes what is reported.
const char* UIController::UpgradeName(TypeItemUpgrade type) {
    switch (type) {
        case TypeItemUpgrade::HITPOINT: return "HITPOINT";
        case TypeItemUpgrade::DAMEGE: return "DAMEGE";
        case TypeItemUpgrade::BOOSTER: return "BOOSTER";
    }
    return "";
}

int UIController::GetLevelItem(TypeItemUpgrade type) {
    switch (type) {
        case TypeItemUpgrade::HITPOINT: return PlayerPrefsController::LevelHitpoint();
        case TypeItemUpgrade::DAMEGE: return PlayerPrefsController::LevelDamage();
        case TypeItemUpgrade::BOOSTER: return PlayerPrefsController::LevelBooster();
    }
    return 0;
}

// The one refresh of the panel: it takes the current table, stores the stats that follow from it,
// then redraws and rebinds all three rows. Both purchase paths end here, because a spent gem or a
// raised level can change what any row offers.
void UIController::ShowItemUpgrade() {
    const RemoteDataController* tables = RemoteDataController::Instance();
    // Without a RemoteDataController the table copied earlier stays in use; only an empty one ends
    // the refresh.
    if (tables) dataUpGrade = tables->upgradeData;
    if (dataUpGrade.empty()) {
        engine::Log::Info("UIController: no upgrade table; the panel and the player's stats stay as they are");
        return;
    }
    StoreUpgradeStats(dataUpGrade);
    setItemUpgrade({txtLevelHitPoint, txtHpHitPoint, txtCoinHitPoint, btnVideoHitPoint, btnCoinHitPoint, txtMaxHitPoint},
                   PlayerPrefsController::LevelHitpoint(), TypeItemUpgrade::HITPOINT);
    setItemUpgrade({txtLevelDamage, txtDamage, txtCoinDamage, btnVideoDamage, btnCoinDamage, txtMaxDamage},
                   PlayerPrefsController::LevelDamage(), TypeItemUpgrade::DAMEGE);
    setItemUpgrade({txtLevelBooster, txtPercentBooster, txtCoinBooster, btnVideoBooster, btnCoinBooster, txtMaxBooster},
                   PlayerPrefsController::LevelBooster(), TypeItemUpgrade::BOOSTER);
}

// Draws one row and binds the button it offers. The gem count is compared with the price here, at
// drawing time, so the row is only as current as its last refresh.
void UIController::setItemUpgrade(const UpgradeRowWidgets& row, int level, TypeItemUpgrade type) {
    const int rows = static_cast<int>(dataUpGrade.size());
    if (rows == 0) return;
    // A saved level past the table (it may have shrunk in a remote update) shows the last row.
    const int shown = UpgradeRowIndex(level, rows);
    if (shown != level) {
        engine::Log::Info("UIController: saved {} level {} is outside the upgrade table (0..{}); showing row {}",
                          UpgradeName(type), level, rows - 1, shown);
    }
    const DataUpGrade& data = dataUpGrade[static_cast<size_t>(shown)];
    // With a table of 10 rows, saved level 0 reads "Level 1/10" and saved level 9 reads "Level
    // 10/10".
    SetText(row.level, "Level " + std::to_string(shown + 1) + "/" + std::to_string(rows));
    SetText(row.effect, EffectText(data, type));
    // A row's price is what it costs to leave that row: at level 3 the player pays row 3's price
    // to reach level 4.
    SetText(row.price, std::to_string(data.Price));
    // The last row has no next level, so both buttons are hidden and the max label shows, whatever
    // the gem count.
    const bool atMax = shown + 1 >= rows;
    if (PlayerPrefsController::Diamond() < data.Price) {
        if (row.video) {
            // The panel is refreshed many times over its life. Without clearing the old listeners,
            // one click would run once for every refresh so far.
            row.video->onClick.RemoveAllListeners();
            row.video->onClick.AddListener([this, type] { WatchItemUpgradeVideo(type); });
        }
        Show(row.coin, false);
        Show(row.video, !atMax);
    } else {
        if (row.coin) {
            row.coin->onClick.RemoveAllListeners();
            // The click carries the level it was drawn for, which lets UpdagradItemCoin recognise
            // a click that has gone stale.
            row.coin->onClick.AddListener([this, shown, type] { UpdagradItemCoin(shown, type); });
        }
        // Through level 2 the damage row shows no gem button even when the gems suffice; from
        // level 3 it follows the same rule as the other rows.
        const bool damageLocked = type == TypeItemUpgrade::DAMEGE && Level <= kDamageLockedThroughLevel;
        Show(row.coin, !atMax && !damageLocked);
        Show(row.video, false);
    }
    Show(row.max, atMax);
}

void UIController::UpdagradItemCoin(int level, TypeItemUpgrade type) {
    const int rows = static_cast<int>(dataUpGrade.size());
    // A click bound before the last refresh (the level or the gems moved since) buys nothing: the
    // same level is never sold twice, nor a level the gems do not cover.
    if (level < 0 || level + 1 >= rows || level != GetLevelItem(type) ||
        PlayerPrefsController::Diamond() < dataUpGrade[static_cast<size_t>(level)].Price) {
        engine::Log::Info("UIController: stale {} purchase at level {} ignored", UpgradeName(type), level);
        ShowItemUpgrade();
        return;
    }
    const int raised = UpgradeRowIndex(level + 1, rows);
    {
        // The price and the raised level are one change: no stop may keep one without the other,
        // and a purchase that cannot be saved is not made.
        engine::SettingsBatch batch;
        PlayerPrefsController::SetDiamond(-dataUpGrade[static_cast<size_t>(level)].Price);
        SetLevelItem(type, raised);
        if (!SavedOrTold(batch)) {
            ShowItemUpgrade();
            return;
        }
    }
    ShowUpgradeParticle(type);
    UpdateUIMain();
    SendEventAnalytics::SendEvent_upgrade_item("gem", UpgradeName(type), raised,
                                               dataUpGrade[static_cast<size_t>(raised)].Price);
    ShowItemUpgrade();
}

void UIController::WatchItemUpgradeVideo(TypeItemUpgrade type) {
    // Another card's video button tapped while a video plays must not change what it grants.
    if (VideoOnScreen()) return;
    typeItemUpgrade = type;
    upgradeVideoPending_ = true;
    AskForVideo(TypeRewardVideo::upgrate);
}

void UIController::OnCompleteAd() {
    // One video grants one level: a second reward callback for the same video grants nothing.
    if (!upgradeVideoPending_) return;
    upgradeVideoPending_ = false;
    const RemoteDataController* tables = RemoteDataController::Instance();
    if (tables) dataUpGrade = tables->upgradeData;
    const int rows = static_cast<int>(dataUpGrade.size());
    const int level = GetLevelItem(typeItemUpgrade);
    if (rows == 0 || level + 1 >= rows) {
        engine::Log::Info("UIController: {} is at its last level; the video grants nothing", UpgradeName(typeItemUpgrade));
        ShowItemUpgrade();
        return;
    }
    {
        engine::SettingsBatch batch;
        SetLevelItem(typeItemUpgrade, UpgradeRowIndex(level + 1, rows));
        if (!SavedOrTold(batch)) {
            ShowItemUpgrade();
            return;
        }
    }
    // Reports the level before the rise, as if sent before it.
    SendEventAnalytics::SendEvent_upgrade_item("ads", UpgradeName(typeItemUpgrade), level,
                                               dataUpGrade[static_cast<size_t>(UpgradeRowIndex(level, rows))].Price);
    ShowUpgradeParticle(typeItemUpgrade);
    ShowItemUpgrade();
}

// Only locks: past level 2 it returns and leaves the buttons and the lock as they are.
void UIController::CheckIfDamageUnlocked() {
    if (Level > kDamageLockedThroughLevel) return;
    if (damageVideo) damageVideo->SetEnabled(false);
    if (damageBuyCoin) damageBuyCoin->SetEnabled(false);
    Show(lockedDamage, true);
}

void UIController::ShowUpgradeParticle(TypeItemUpgrade raised) {
    if (!upgradeParticle) return;
    // The enum value is the index, so the cards must be listed in the order of TypeItemUpgrade.
    // With no card set, the effect plays where it last stood.
    const engine::Ref<engine::Transform>& card = upgradeCards[static_cast<size_t>(raised)];
    if (card) upgradeParticle->transform()->SetPosition(card->position());
    // An effect still active from an earlier upgrade is switched off first, so that switching it
    // on starts it afresh.
    if (upgradeParticle->activeSelf()) upgradeParticle->SetActive(false);
    upgradeParticle->SetActive(true);
    if (auto* particles = upgradeParticle->GetComponent<engine::ParticleSystem>()) particles->Play();
}
