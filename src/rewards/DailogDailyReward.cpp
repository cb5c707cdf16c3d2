/*
 * Decides whether the daily gift dialog shows, and carries a claim through to its close. Start
 * checks the saved day, fills the tiles and then shows or hides the dialog. ReceivedGift saves the
 * claim, switches on the tile's effect and schedules CloseDialog, which shrinks the panel, runs a
 * waiting tutorial step and hides the dialog. dayHaveGift is loaded in Start and keeps the claimed
 * day after the saved day has moved on, so the later steps still refer to the claimed tile.
 */
#include "rewards/DailogDailyReward.h"

#include "data/FirstLoginDataManager.h"
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "data/RemoteDataController.h"
#include "data/SaveKeys.h"
#include "flow/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "rewards/ChangeCostumePlayer.h"
#include "rewards/ItemDailyReward.h"
#include "services/SendEventAnalytics.h"

#include <algorithm>
#include <string>

// The saved key marks that a run has happened, so firstLogin is raised only when no earlier run
// left it.
void DailogDailyReward::CheckIfFirstTime() {
    if (engine::PlayerPrefs::HasKey(SaveKeys::FirstTime)) return;
    engine::PlayerPrefs::SetInt(SaveKeys::FirstTime, 1);
    FirstLoginDataManager::Instance().firstLogin = true;
}

int DailogDailyReward::GemsOfDay(int day) {
    const RemoteDataController* tables = RemoteDataController::Instance();
    if (!tables || tables->dailyRewardData.empty()) {
        engine::Log::Info("DailyReward: no daily-reward table; a gem day grants 0");
        return 0;
    }
    const auto& rows = tables->dailyRewardData;
    // Clamping maps any day to a row: with 3 rows, day 4 reads row 2 and day -1 reads row 0. The
    // empty table must be ruled out first, since the upper bound would then be -1.
    return rows[static_cast<size_t>(std::clamp(day, 0, static_cast<int>(rows.size()) - 1))].Reward;
}

bool DailogDailyReward::IsGemGift(const DataRewarddaily& row) const {
    return row.typeReward == 0 || PlayerprefSave::CheckUnlockCostume(row.idCostume);
}

void DailogDailyReward::Start() {
    CheckIfFirstTime();
    dayHaveGift = PlayerprefSave::DayDaily();
    if (dayHaveGift < 0 || dayHaveGift >= PlayerprefSave::kDailyGiftDays) {
        // The cycle never saves such a day: a broken value restarts the cycle.
        engine::Log::Info("DailyReward: saved day {} is outside the five-day cycle; starting at day 1", dayHaveGift);
        dayHaveGift = 0;
        PlayerprefSave::SetDayDaily(0);
    }
    // Ruling out a short list here keeps dataDaily long enough for the loop below, which reads up
    // to startingPoint + 4.
    if (static_cast<int>(dataDaily.size()) < startingPoint + kTiles) {
        engine::Log::Info("DailyReward: the gift list has {} rows, fewer than {}; no dialog", dataDaily.size(),
                          startingPoint + kTiles);
        Hide();
        return;
    }
    for (int i = 0; i < kTiles; ++i) SetUpTile(i);
    if (PlayerprefSave::DailyGiftTakenToday()) {
        engine::Log::Info("da nhan qua hom nay");
        Hide();
        return;
    }
    const bool firstRun = FirstLoginDataManager::Instance().firstLogin;
    // On the first run the dialog waits for Level() 2: at 1, 1 + 1 > 2 fails and it stays hidden.
    // Later runs show it at any level.
    if (!firstRun || PlayerPrefsController::Level() + 1 > 2) {
        if (dialog) dialog->SetActive(true);
    } else {
        Hide();
    }
}

void DailogDailyReward::SetUpTile(int i) {
    ItemDailyReward* tile = arrayGift[static_cast<size_t>(i)] ? arrayGift[static_cast<size_t>(i)]->GetComponent<ItemDailyReward>()
                                                              : nullptr;
    if (!tile) return;
    const int d = startingPoint + i;
    const DataRewarddaily& row = dataDaily[static_cast<size_t>(d)];
    tile->isDay = d;
    if (tile->txtDay) tile->txtDay->text = "Day " + std::to_string(d + 1);
    if (tile->icon) {
        tile->icon->sprite = dayHaveGift < i ? row.iconRewardLocked : row.iconReward;
        tile->icon->SetNativeSize();
    }
    const bool gems = IsGemGift(row);
    if (tile->txtDescription) tile->txtDescription->text = gems ? std::to_string(GemsOfDay(d)) : "Character";
    if (tile->icon) tile->icon->gameObject()->SetActive(gems);
    if (tile->iconCharacter) tile->iconCharacter->SetActive(!gems);
    // With dayHaveGift = 2, positions 0 and 1 are marked received and position 2 is today; its
    // label adds one and reads "Day 3".
    if (tile->iconReceived) tile->iconReceived->SetActive(d < dayHaveGift);
    if (tile->objToday) tile->objToday->SetActive(d == dayHaveGift);
    if (d == dayHaveGift) {
        if (auto* background = arrayGift[static_cast<size_t>(i)]->GetComponent<engine::Image>()) {
            background->sprite = todayReward;
        }
    }
}

void DailogDailyReward::ReceivedGift() {
    // Nothing here lowers checkClose again, so further taps during the close delay claim nothing.
    if (checkClose) return;
    checkClose = true;
    const DataRewarddaily& row = dataDaily[static_cast<size_t>(dayHaveGift)];
    {
        // The claimed day and its gift are one change: no stop may keep one without the other.
        engine::SettingsBatch batch;
        PlayerprefSave::ChangeDayRecievedGiftDaily();
        if (!IsGemGift(row)) {
            PlayerprefSave::UnlockCostume(row.idCostume);
        } else {
            PlayerPrefsController::SetDiamond(GemsOfDay(dayHaveGift));
        }
    }
    if (!IsGemGift(row)) {
        engine::Log::Info("nhan dc skin");
        // Every costume grant is in the analytics, so saved flags and events can be reconciled.
        SendEventAnalytics::SendEvent_character("character_unlock", "daily", row.idCostume,
                                                PlayerprefSave::CheckUnlockCostume(row.idCostume));
        if (ChangeCostumePlayer* model = ChangeCostumePlayer::Instance()) model->ChangeCostume(row.idCostume);
        if (GameManager* manager = GameManager::Instance()) manager->ShowCharacter();
    } else {
        engine::Log::Info("nhan dc kc: {} ({} gems)", row.rewardDescription, GemsOfDay(dayHaveGift));
    }
    // Turns the list position back into a tile index, the reverse of startingPoint + i in
    // SetUpTile.
    const int tile = dayHaveGift - startingPoint;
    if (tile >= 0 && tile < kTiles && arrayGift[static_cast<size_t>(tile)]) {
        if (auto* item = arrayGift[static_cast<size_t>(tile)]->GetComponent<ItemDailyReward>(); item && item->effect) {
            item->effect->SetActive(true);
        }
    }
    // The delay leaves the effect 0.7 seconds on screen before the closing begins.
    Invoke(&DailogDailyReward::CloseDialog, kCloseDelay);
}

void DailogDailyReward::CloseDialog() {
    if (!dialog) return;
    if (auto* backdrop = dialog->GetComponent<engine::Image>()) {
        engine::Tweens::GraphicColor(backdrop, {0, 0, 0, 0}, kCloseSeconds);
    }
    engine::Transform* panel = dialog->transform()->childCount() > 0 ? dialog->transform()->GetChild(0) : nullptr;
    // Without a child panel there is nothing to shrink, so the dialog hides at once.
    if (!panel) {
        Hide();
        return;
    }
    // A running animator could overwrite the scale each frame and undo the tween.
    if (auto* animator = panel->gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    // The tween may finish after this object is gone; get() then gives null and the callback
    // stops.
    engine::Ref<DailogDailyReward> self(this);
    engine::Tweens::ScaleLocal(panel, engine::Vector3::zero(), kCloseSeconds).OnComplete([self] {
        DailogDailyReward* shown = self.get();
        if (!shown) return;
        FirstLoginDataManager& login = FirstLoginDataManager::Instance();
        // The flag is cleared after the step has shown, so it isn't shown again; with no
        // showTutorial the flag stays set.
        if (login.tutorialAfterDailyReward && shown->showTutorial) {
            shown->showTutorial();
            login.tutorialAfterDailyReward = false;
        }
        shown->Hide();
    });
}

void DailogDailyReward::Hide() {
    if (dialog) dialog->SetActive(false);
}
