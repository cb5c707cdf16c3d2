/*
 * Runs a chest visit from dealing the prizes to loading the main scene. Start collects the
 * costumes on offer before it deals the boxes, because the best box draws from that list. Each
 * setOpenByKey call then spends a key; at zero the boxes stop taking taps, the key row hides and
 * showButton picks the way on. A finished video refills the keys and goes through showUIkey again.
 * The key count lives in PlayerprefSave, not in this object, so it outlasts the chest.
 */
#include "rewards/ControlBestReward.h"

#include "data/PlayerprefSave.h"
#include "data/RemoteDataController.h"
#include "platform/animation/Animator.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/SettingsStore.h"
#include "rewards/ChangeCostumePlayer.h"
#include "rewards/ItemReward.h"
#include "services/ControlAds.h"
#include "ui/UIController.h"

#include <string>

namespace {

constexpr int kMainScene = 1;
constexpr float kLeaveDelay = 0.1f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Null for an empty slot as well as for an object without an ItemReward; callers skip both.
ItemReward* BoxOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<ItemReward>() : nullptr;
}

}  // namespace

// The newest chest is the one the boxes report to, from before its first frame.
void ControlBestReward::Awake() { Instance = this; }

void ControlBestReward::Start() {
    countViewVideo = 0;
    PlayerprefSave::keyOpenRewards = kKeysPerVisit;
    CollectCostumes();
    updateCoin();
    showUIkey(true);
    DealBoxes();
}

void ControlBestReward::CollectCostumes() {
    listIconUnlocks.clear();
    if (!dataCharacter) return;
    const RemoteDataController* tables = RemoteDataController::Instance();
    // The offer follows the saved map index, not the player's level.
    const int reached = PlayerprefSave::IdMap() + 1;
    for (size_t p = 0; p < dataCharacter->characters.size(); ++p) {
        const Character& costume = dataCharacter->characters[p];
        const int unlockLevel = tables ? tables->getLevelUnlockCharacter(costume.Id_Character) : 0;
        // A saved map index of 4 makes reached 5, so a costume with unlock level 5 is offered and
        // one with 6 is not. Ownership and the offered id go by the position p in the list, while
        // the unlock level is looked up by Id_Character. Without tables the level counts as 0.
        if (reached >= unlockLevel && !PlayerprefSave::CheckUnlockCostume(static_cast<int>(p))) {
            listIconUnlocks.push_back({static_cast<int>(p), costume.spIcon});
        }
    }
}

void ControlBestReward::DealBoxes() {
    const int best = engine::Random::Range(0, static_cast<int>(itemReward.size()));
    for (size_t i = 0; i < itemReward.size(); ++i) {
        ItemReward* box = BoxOf(itemReward[i]);
        if (!box) continue;
        if (static_cast<int>(i) == best) {
            DealBestBox(*box);
        } else {
            box->setInfoItemReward(true, TakeCoinAmount(), nullptr);
        }
    }
}

// Draws without putting back, so each entry of listCoin goes to one box at most. With eight
// ordinary boxes and five amounts, the last three boxes dealt get kFallbackCoin, and the shortage
// is logged once for the chest.
int ControlBestReward::TakeCoinAmount() {
    if (listCoin.empty()) {
        if (!shortListLogged_) {
            engine::Log::Info("ControlBestReward: listCoin holds fewer amounts than the ordinary boxes; "
                              "the rest hold {} coins", kFallbackCoin);
            shortListLogged_ = true;
        }
        return kFallbackCoin;
    }
    const int at = engine::Random::Range(0, static_cast<int>(listCoin.size()));
    const int amount = listCoin[static_cast<size_t>(at)];
    listCoin.erase(listCoin.begin() + at);
    return amount;
}

void ControlBestReward::DealBestBox(ItemReward& best) {
    // No costume to offer: the coin picture takes the place of the model, and idCostume keeps its
    // old value.
    if (listIconUnlocks.empty()) {
        Show(obj3d, false);
        Show(objCoin, true);
        best.setInfoItemReward(true, specialRewardCoin, nullptr);
        return;
    }
    indexIconReward = engine::Random::Range(0, static_cast<int>(listIconUnlocks.size()));
    const ListIconUnlock& offer = listIconUnlocks[static_cast<size_t>(indexIconReward)];
    // Must be set before the coroutine starts, since DressPreview reads the member a frame later
    // and not an argument.
    idCostume = offer.id;
    best.setInfoItemReward(false, 0, offer.icon);
    Show(obj3d, true);
    Show(objCoin, false);
    StartCoroutine(DressPreview());
}

engine::Coroutine ControlBestReward::DressPreview() {
    // The model dresses itself in the current costume before its first frame: the offer goes on after.
    co_await engine::NextFrame();
    ChangeCostumePlayer* model = obj3d ? obj3d->GetComponent<ChangeCostumePlayer>() : nullptr;
    // The preview object's own component comes first; the singleton is only the fallback, as it
    // may be another model.
    if (!model) model = ChangeCostumePlayer::Instance();
    if (model) {
        model->ChangeCostume(idCostume);
    } else {
        engine::Log::Info("ControlBestReward: no costume model to dress with costume {}", idCostume);
    }
}

void ControlBestReward::updateCoin() {
    // With 500 saved and a prize of 50 still to be shown, the text reads 450; CoinPrizeShown(50)
    // then brings it to 500.
    if (txtCoin) txtCoin->text = std::to_string(PlayerprefSave::Coin() - coinsNotShown_);
}

void ControlBestReward::OfferWayBack() { Show(btnBack, true); }

// Each call needs a later CoinPrizeShown with the same amount, or the text stays below the saved
// balance. The text itself is not refreshed here.
void ControlBestReward::CoinPrizeSaved(int amount) { coinsNotShown_ += amount; }

void ControlBestReward::CoinPrizeShown(int amount) {
    coinsNotShown_ -= amount;
    updateCoin();
}

// The buttons hide and the boxes switch at once, but the key row follows through a coroutine. With
// shown false, the row stays for kKeyRowHideSeconds more, and only then does showButton bring a
// button back.
void ControlBestReward::showUIkey(bool shown) {
    Show(btnVideoKey, false);
    Show(btnBack, false);
    Show(btnClose, false);
    StartCoroutine(KeyRowAfter(shown));
    setOnclickItemReward(shown);
}

engine::Coroutine ControlBestReward::KeyRowAfter(bool shown) {
    co_await engine::WaitForSeconds(shown ? 0.0f : kKeyRowHideSeconds);
    Show(showKey, shown);
    if (!shown) showButton();
}

void ControlBestReward::setOnclickItemReward(bool enabled) {
    for (const engine::Ref<engine::GameObject>& object : itemReward) {
        if (ItemReward* box = BoxOf(object)) box->setOnclickButton(enabled);
    }
}

void ControlBestReward::ShowKeyCount() {
    // The used keys vanish from the end of the row.
    for (size_t i = 0; i < keyRewards.size(); ++i) {
        auto* animator = keyRewards[i] ? keyRewards[i]->GetComponent<engine::Animator>() : nullptr;
        // With three icons and 2 keys left, icons 0 and 1 stay and icon 2 hides.
        if (animator) animator->SetBool("hiden", static_cast<int>(i) >= PlayerprefSave::keyOpenRewards);
    }
}

void ControlBestReward::setOpenByKey() {
    PlayerprefSave::keyOpenRewards -= 1;
    ShowKeyCount();
    engine::Log::Info("PlayerprefSave.keyOpenRewards = {}", PlayerprefSave::keyOpenRewards);
    if (PlayerprefSave::keyOpenRewards <= 0) showUIkey(false);
}

void ControlBestReward::showButton() {
    // Both counts are per visit: after the second rewarded video countViewVideo is 2, so the next
    // time the keys run out only the close button shows.
    if (countViewVideo >= kVideosPerVisit) {
        Show(btnClose, true);
        Show(btnBack, false);
    } else {
        Show(btnVideoKey, true);
        Show(btnBack, true);
    }
}

void ControlBestReward::btnViewVideoKeyClick() {
    if (!ControlAds::ShowVideoAdsFor(*this, &ControlBestReward::OnCompliteVideo, &ControlBestReward::OnFailVideo)) {
        engine::Log::Info("ControlBestReward: no ads facade; no keys by video");
    }
}

void ControlBestReward::OnCompliteVideo() {
    // The screen may be on its way out when the reward arrives: then it grants nothing.
    if (leaving_) {
        engine::Log::Info("ControlBestReward: a key video ended after the chest closed; no keys");
        return;
    }
    {
        // Saved like the won keys, so a stop before they are spent keeps them for the next chest;
        // keys that cannot be saved are not given.
        engine::SettingsBatch batch;
        PlayerprefSave::SetkeyReward(kKeysPerVisit);
        if (!UIController::SavedOrToldOnScreen(batch)) return;
    }
    // Changed only after the save has succeeded. The count is set, not added to, and a video that
    // gave no keys does not use up one of the visit's offers.
    PlayerprefSave::keyOpenRewards = kKeysPerVisit;
    countViewVideo += 1;
    showUIkey(true);  // the row shows again with its keys at their start: all three lit
}

// A failed video changes nothing here, so the buttons already showing stay for another try.
void ControlBestReward::OnFailVideo() {}

void ControlBestReward::btnCloseClick() { btnReturnGameplay(); }

void ControlBestReward::btnReturnGameplay() {
    // leaving_ is never cleared, so a second tap on either button cannot start a second load.
    // OnCompliteVideo reads the same flag to refuse late keys.
    if (leaving_) return;
    leaving_ = true;
    Show(effectTop, false);
    Show(panelLoad, true);
    StartCoroutine(LoadMainScene());
}

engine::Coroutine ControlBestReward::LoadMainScene() {
    co_await engine::WaitForSeconds(kLeaveDelay);
    engine::SceneManager::LoadAsync(kMainScene);  // the next level's main screen
}

void ControlBestReward::ShowThongBao() {
    // The earlier notice must be stopped first, or its pending hide would cut the new one short.
    if (notification_) StopCoroutine(notification_);
    Show(TextNotification, false);
    notification_ = StartCoroutine(NoticeForASecond());
}

engine::Coroutine ControlBestReward::NoticeForASecond() {
    Show(TextNotification, true);
    co_await engine::WaitForSeconds(1.0f);
    Show(TextNotification, false);
}
