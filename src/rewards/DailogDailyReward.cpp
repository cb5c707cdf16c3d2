/*
 * Shows the daily gifts and grants the one that is due. Refresh is the common first step of Start
 * and ReceivedGift: it reads the saved day into dayHaveGift and checkClose, then sets the tiles,
 * claim button and badge from them. A claim refreshes again inside a settings batch, moves the day
 * on, grants the gift, and touches the rest of the screen only once the batch is saved.
 * CloseDialog then runs after a delay, shrinks the panel, and starts a waiting tutorial before
 * hiding the dialog.
 */
#include "rewards/DailogDailyReward.h"

#include "data/FirstLoginDataManager.h"
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "data/RemoteDataController.h"
#include "data/SaveKeys.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "rewards/ChangeCostumePlayer.h"
#include "rewards/ItemDailyReward.h"
#include "ui/UIController.h"

#include <algorithm>
#include <string>

void DailogDailyReward::CheckIfFirstTime() {
    // The key is written on the first call, so firstLogin is set here only in the session that
    // found it missing.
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
    // A day outside the table takes the nearest row: with five rows, day 7 reads row 4 and day -1
    // reads row 0.
    return rows[static_cast<size_t>(std::clamp(day, 0, static_cast<int>(rows.size()) - 1))].Reward;
}

bool DailogDailyReward::IsGemGift(const DataRewarddaily& row) const {
    // A costume the player already owns pays gems instead, so the answer for the same row can
    // change once that costume is unlocked.
    return row.typeReward == 0 || PlayerprefSave::CheckUnlockCostume(row.idCostume);
}

void DailogDailyReward::Start() {
    CheckIfFirstTime();
    if (!Refresh()) return;
    if (checkClose) {
        engine::Log::Info("da nhan qua hom nay");
        Hide();
        return;
    }
    const bool firstRun = FirstLoginDataManager::Instance().firstLogin;
    // In the first session the dialog waits for progress: Level() of 1 gives 2 and stays hidden,
    // Level() of 2 gives 3 and shows.
    if (!firstRun || PlayerPrefsController::Level() + 1 > 2) {
        if (dialog) dialog->SetActive(true);
    } else {
        Hide();
    }
}

bool DailogDailyReward::Refresh() {
    // Checked before any tile is set up, because SetUpTile reads dataDaily[startingPoint + i]
    // without a check of its own. False tells the caller that the day fields were not refreshed.
    if (static_cast<int>(dataDaily.size()) < startingPoint + kTiles) {
        engine::Log::Info("DailyReward: the gift list has {} rows, fewer than {}; no dialog", dataDaily.size(),
                          startingPoint + kTiles);
        if (btnClaim) btnClaim->SetActive(false);
        ShowGiftBadge(false);
        Hide();
        return false;
    }
    ReadSavedDay();
    for (int i = 0; i < kTiles; ++i) SetUpTile(i);
    if (btnClaim) btnClaim->SetActive(!checkClose);
    ShowGiftBadge(!checkClose);
    return true;
}

void DailogDailyReward::ReadSavedDay() {
    int next = PlayerprefSave::DayDaily();
    if (next < 0 || next >= PlayerprefSave::kDailyGiftDays) {
        // The cycle never saves such a day: a broken value restarts the cycle.
        engine::Log::Info("DailyReward: saved day {} is outside the five-day cycle; starting at day 1", next);
        next = 0;
        PlayerprefSave::SetDayDaily(0);
    }
    // In the five-day cycle, a saved day of 3 with today's gift taken gives 2, and a saved day of
    // 0 gives (0 + 5 - 1) % 5 = 4, the last day. Adding the cycle length before the subtraction
    // keeps the remainder from going negative.
    checkClose = PlayerprefSave::DailyGiftTakenToday();
    // The cycle moved on at today's claim: today's tile is the one before the saved day.
    dayHaveGift = checkClose ? (next + PlayerprefSave::kDailyGiftDays - 1) % PlayerprefSave::kDailyGiftDays : next;
}

ItemDailyReward* DailogDailyReward::Tile(int tile) const {
    // Takes a position in the row of tiles, not a day: a caller that holds a day must subtract
    // startingPoint first. Null also covers an empty slot or an object without the component.
    if (tile < 0 || tile >= kTiles) return nullptr;
    const engine::Ref<engine::GameObject>& object = arrayGift[static_cast<size_t>(tile)];
    return object ? object->GetComponent<ItemDailyReward>() : nullptr;
}

void DailogDailyReward::SetUpTile(int i) {
    ItemDailyReward* tile = Tile(i);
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
    // The same IsGemGift and GemsOfDay decide the claim, so the tile promises what ReceivedGift
    // will grant.
    if (tile->txtDescription) tile->txtDescription->text = gems ? std::to_string(GemsOfDay(d)) : "Character";
    if (tile->icon) tile->icon->gameObject()->SetActive(gems);
    if (tile->iconCharacter) tile->iconCharacter->SetActive(!gems);
    // With dayHaveGift at 2, days 0 and 1 carry the mark; day 2 gets it only once checkClose says
    // it was claimed.
    if (tile->iconReceived) tile->iconReceived->SetActive(d < dayHaveGift || (checkClose && d == dayHaveGift));
    if (tile->objToday) tile->objToday->SetActive(d == dayHaveGift);
    // arrayGift[i] can be used unchecked here because Tile(i) has already found a component on
    // that object.
    if (auto* background = arrayGift[static_cast<size_t>(i)]->GetComponent<engine::Image>()) {
        background->sprite = d == dayHaveGift ? todayReward : notTodayReward;
    }
}

void DailogDailyReward::ReceivedGift() {
    // A quick way out on what the dialog last knew; the check that decides is the one after
    // Refresh, inside the batch.
    if (checkClose) return;
    bool costumeGift = false;
    int gems = 0;
    {
        // One change, under the store's write lock from the check on: no other process can claim
        // in between, and no stop keeps the claimed day without its gift or the other way round.
        engine::SettingsBatch batch;
        // The saved day as it is now, not as the dialog showed it: it may have been claimed since.
        if (!Refresh()) return;
        // Refresh has by now redrawn the tiles and hidden the claim button, so the dialog already
        // shows the gift as taken.
        if (checkClose) {
            engine::Log::Info("DailyReward: today's gift was taken since the dialog showed; nothing granted");
            return;
        }
        const DataRewarddaily& row = dataDaily[static_cast<size_t>(dayHaveGift)];
        // Read before the unlock, which makes a costume day look like an owned one.
        costumeGift = !IsGemGift(row);
        gems = costumeGift ? 0 : GemsOfDay(dayHaveGift);
        // This moves the saved day, not dayHaveGift, so the code below still finds the claimed
        // day's row and tile. Another Refresh here would change checkClose as well.
        PlayerprefSave::ChangeDayRecievedGiftDaily();
        if (costumeGift) {
            PlayerprefSave::UnlockCostume(row.idCostume);
        } else {
            PlayerPrefsController::SetDiamond(gems);
        }
        // Not saved: nothing was claimed, and today's gift waits on its tile for another tap.
        if (!UIController::SavedOrToldOnScreen(batch)) return;
    }
    // The claim button stays for the close animation; a tap on it now does nothing.
    checkClose = true;
    ShowGiftBadge(false);
    if (costumeGift) {
        engine::Log::Info("nhan dc skin");
        ChangeCostumePlayer::WearNow();
    } else {
        engine::Log::Info("nhan dc kc: {} ({} gems)", dataDaily[static_cast<size_t>(dayHaveGift)].rewardDescription,
                          gems);
        if (UIController* ui = UIController::Instance()) ui->UpdateUiDiamond();
    }
    // The mark and effect are switched on directly, since the tiles were last drawn before the
    // grant and still show today as unclaimed.
    if (ItemDailyReward* item = Tile(dayHaveGift - startingPoint)) {
        if (item->iconReceived) item->iconReceived->SetActive(true);
        if (item->effect) item->effect->SetActive(true);
    }
    // The delay leaves the mark and effect on screen for a moment before the panel shrinks.
    Invoke(&DailogDailyReward::CloseDialog, kCloseDelay);
}

void DailogDailyReward::CloseDialog() {
    CancelInvoke(&DailogDailyReward::CloseDialog);  // closed by hand before the claim's own close
    if (!dialog) return;
    if (auto* backdrop = dialog->GetComponent<engine::Image>()) {
        engine::Tweens::GraphicColor(backdrop, {0, 0, 0, 0}, kCloseSeconds);
    }
    engine::Transform* panel = dialog->transform()->childCount() > 0 ? dialog->transform()->GetChild(0) : nullptr;
    // With no child panel there is nothing to shrink, so the dialog hides at once instead of at
    // the end of a tween.
    if (!panel) {
        Hide();
        return;
    }
    // An animator left on could keep setting the panel's scale against the tween.
    if (auto* animator = panel->gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    // The tween may outlast this dialog, so the callback holds a reference it can test rather than
    // a bare this.
    engine::Ref<DailogDailyReward> self(this);
    engine::Tweens::ScaleLocal(panel, engine::Vector3::zero(), kCloseSeconds).OnComplete([self] {
        DailogDailyReward* shown = self.get();
        if (!shown) return;
        FirstLoginDataManager& login = FirstLoginDataManager::Instance();
        // The flag is cleared only after showTutorial has run: the tutorial starts once, and with
        // no callback set the request stays pending.
        if (login.tutorialAfterDailyReward && shown->showTutorial) {
            shown->showTutorial();
            login.tutorialAfterDailyReward = false;
        }
        shown->Hide();
    });
}

void DailogDailyReward::ShowGiftBadge(bool waiting) {
    const UIController* ui = UIController::Instance();
    if (ui && ui->iconInfoGift) ui->iconInfoGift->SetActive(waiting);
}

void DailogDailyReward::Hide() {
    if (dialog) dialog->SetActive(false);
}
