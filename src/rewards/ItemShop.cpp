/*
 * Matches a shop tile's cover, faces, check mark and tap action to the saved costume data. A tap
 * handler does not redraw the tile itself: it writes the save and, once that has gone through,
 * posts events whose listeners, registered in Start, redraw from the saved state. SetInfoItem has
 * to come before those redraws, since they compare the save with idItem and levelUnlock. Finishing
 * the video unlocks the costume but does not select it.
 */
#include "rewards/ItemShop.h"

#include "core/EventDispatcher.h"
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "rewards/ControlShop.h"
#include "services/ControlAds.h"
#include "services/SendEventAnalytics.h"
#include "ui/UIController.h"

#include <string>

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ItemShop::Start() {
    RegisterListener(this, EventID::CheckChooseCostume, EventCallback(this, &ItemShop::CheckChoose));
    RegisterListener(this, EventID::CheckUnlockCostume, EventCallback(this, &ItemShop::CheckUnlock));
    listening_ = true;
}

void ItemShop::OnDestroy() {
    // Nothing is registered if Start never ran, and at shutdown the dispatcher may already be
    // gone.
    if (!listening_ || !EventDispatcher::HasInstance()) return;
    EventDispatcher::Instance()->RemoveListener(EventID::CheckChooseCostume, EventCallback(this, &ItemShop::CheckChoose));
    EventDispatcher::Instance()->RemoveListener(EventID::CheckUnlockCostume, EventCallback(this, &ItemShop::CheckUnlock));
}

void ItemShop::SetInfoItem(int id, int unlockLevel, engine::TexturePtr lockedPicture, engine::TexturePtr picture) {
    idItem = id;
    levelUnlock = unlockLevel;
    if (imgIconLock) imgIconLock->sprite = std::move(lockedPicture);
    if (imgIcon1) imgIcon1->sprite = picture;
    // Only this last use may move from picture; imgIcon1 above needs it intact.
    if (imgIcon2) imgIcon2->sprite = std::move(picture);
    if (txtLevel) txtLevel->text = "Level " + std::to_string(levelUnlock);
}

void ItemShop::CheckUnlock() {
    engine::Button* button = objIconDefault ? objIconDefault->GetComponent<engine::Button>() : nullptr;
    // This runs again on each unlock event, so the old handler goes first; otherwise one tap would
    // run several handlers, or still ask for a video after the unlock.
    if (button) button->onClick.RemoveAllListeners();
    const bool owned = PlayerprefSave::CheckUnlockCostume(idItem);
    if (owned) {
        Show(objIconLock, false);
        Show(objIconDefault, true);
    } else if (PlayerPrefsController::Level() >= levelUnlock) {
        // Reaching the level lifts the cover without granting the costume: with levelUnlock 5,
        // level 5 gets here and the tile offers the video, while level 4 leaves both objects as
        // they were.
        Show(objIconLock, false);
        Show(objIconDefault, true);
    }
    // Below its level the cover stays over the tile and takes its taps.
    Show(vCheck, owned);
    Show(objButtonVideo, !owned);
    if (button) button->onClick.AddListener(this, owned ? &ItemShop::ButtonSelect : &ItemShop::ButtonVideo);
}

void ItemShop::CheckChoose() {
    const bool chosen = PlayerprefSave::CurrentCostume() == idItem;
    Show(objIconChoose, chosen);
    Show(bgSelected, chosen);
    // The tile's button sits on this face, so a selected tile cannot be selected again through it.
    Show(objIconDefault, !chosen);
    if (chosen) {
        if (ControlShop* shop = ControlShop::Instance()) shop->showName(idItem);
    }
    SendEventAnalytics::SendEvent_character("character_click", "", idItem, PlayerprefSave::CheckUnlockCostume(idItem));
}

void ItemShop::ButtonSelect() {
    engine::SettingsBatch batch;
    PlayerprefSave::SetCurrentCostume(idItem);
    if (!UIController::SavedOrToldOnScreen(batch)) return;  // the selection stays as saved
    PostEvent(this, EventID::CheckChooseCostume);
}

void ItemShop::ButtonVideo() {
    // A reward that lands after the tile is gone grants nothing.
    if (!ControlAds::ShowVideoAdsFor(*this, &ItemShop::OncompleteRewardVideo, &ItemShop::OnFailRewardVideo)) {
        engine::Log::Info("ItemShop: no ads facade; costume {} stays locked", idItem);
    }
}

void ItemShop::OncompleteRewardVideo(const engine::AdPlacement&) { UnlockThisCostume(); }

void ItemShop::OnFailRewardVideo(const engine::AdError&) {}

void ItemShop::UnlockThisCostume() {
    {
        engine::SettingsBatch batch;
        PlayerprefSave::UnlockCostume(idItem);
        // Not saved: the costume stays locked and its tile keeps offering the video.
        if (!UIController::SavedOrToldOnScreen(batch)) return;
    }
    SendEventAnalytics::SendEvent_character("character_unlock", "Ads", idItem, PlayerprefSave::CheckUnlockCostume(idItem));
    // The order matters: CheckUnlock shows the default face on an owned tile even when it is the
    // selected one, and CheckChoose then hides it there again.
    PostEvent(this, EventID::CheckUnlockCostume);
    PostEvent(this, EventID::CheckChooseCostume);
}
