/*
 * Runs one prize box from closed to opened. setInfoItemReward fills and closes it, a tap saves the
 * spent key and the prize together, and just after that save do the pictures change and OpenBox
 * reveal the prize in timed steps. coinsSaved_ carries the amount really added from the save to
 * the reveal, so the chest hears the same figure both times. Apart from that, each enabling starts
 * the closed box's idle animation after a random delay.
 */
#include "rewards/ItemReward.h"

#include "data/PlayerprefSave.h"
#include "platform/animation/Animator.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "rewards/ControlBestReward.h"
#include "ui/UIController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::Animator* IdleAnimator(const engine::Ref<engine::GameObject>& closedBox) {
    return closedBox ? closedBox->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void ItemReward::OnEnable() {
    // A delay unlike the last box's, so neighbours never start their idle together.
    do {
        timedelayAnim = engine::Random::Range(kIdleDelayMin, kIdleDelayMax);
    } while (timedelayAnim == PlayerprefSave::rdAnimBox);
    PlayerprefSave::rdAnimBox = timedelayAnim;
    // A delay still running from an earlier enabling would switch the animator on at its own,
    // older time.
    if (idleDelay_) StopCoroutine(idleDelay_);
    idleDelay_ = StartCoroutine(IdleAfterDelay());
}

engine::Coroutine ItemReward::IdleAfterDelay() {
    if (engine::Animator* idle = IdleAnimator(effBoxOff)) idle->SetEnabled(false);
    co_await engine::WaitForSeconds(timedelayAnim);
    // Enabling restarts the idle from its first frame.
    if (engine::Animator* idle = IdleAnimator(effBoxOff)) idle->SetEnabled(true);
}

// Clearing _isOpen makes a used box tappable again, so the pictures and the position go back to
// closed with it.
void ItemReward::setInfoItemReward(bool isCoin, int amount, engine::TexturePtr picture) {
    _isOpen = false;
    isRewardCoin = isCoin;
    coin = amount;
    Show(effBoxOff, true);
    Show(effBoxOpen, false);
    Show(effBox, false);
    if (box) box->SetLocalPosition(kClosedAt);
    if (isCoin) {
        if (txtCoin) txtCoin->text = std::to_string(amount);
    } else if (picture && imgIcon) {
        imgIcon->sprite = std::move(picture);
    }
}

void ItemReward::setOnclickButton(bool enabled) {
    if (auto* button = GetComponent<engine::Button>()) button->SetEnabled(enabled);
}

void ItemReward::OnItemClick() {
    if (_isOpen) return;
    ControlBestReward* chest = ControlBestReward::Instance.get();
    // A failed save leaves the box closed and _isOpen false, so it can be tapped again.
    if (!SavePrize(chest)) {
        if (chest) chest->OfferWayBack();
        return;
    }
    Show(effBoxOff, false);
    Show(effBoxOpen, true);
    if (box) box->SetLocalPosition(kOpenedAt);
    StartCoroutine(OpenBox());
    if (chest) chest->setOpenByKey();
    _isOpen = true;
}

bool ItemReward::SavePrize(ControlBestReward* chest) {
    const bool grantsCostume = !isRewardCoin && chest;
    if (!isRewardCoin && !chest) engine::Log::Info("ItemReward: no key chest on screen; the costume is not granted");
    int coinsAdded = 0;
    {
        // The key this box spends and its prize are one change, saved at the tap: a stop before
        // the prize shows must neither lose the prize nor the key.
        engine::SettingsBatch batch;
        PlayerprefSave::SetkeyReward(std::max(0, PlayerprefSave::keyReward() - 1));
        PlayerprefSave::SetfillKeyReward(0.0f);
        if (isRewardCoin) {
            const int before = PlayerprefSave::Coin();
            // Summed in 64 bits, then capped: a balance of 2147483600 plus 100 ends at 2147483647,
            // and coinsAdded is 47. A negative prize counts as 0.
            const std::int64_t balance = std::int64_t{before} + std::max(0, coin);
            const int after = static_cast<int>(std::min<std::int64_t>(balance, std::numeric_limits<int>::max()));
            PlayerprefSave::SetCoin(after);
            coinsAdded = after - before;
        } else if (grantsCostume) {
            PlayerprefSave::UnlockCostume(chest->idCostume);  // also makes it the current costume
        }
        if (!UIController::SavedOrToldOnScreen(batch)) return false;
    }
    coinsSaved_ = coinsAdded;
    if (chest && isRewardCoin) chest->CoinPrizeSaved(coinsSaved_);
    return true;
}

engine::Coroutine ItemReward::OpenBox() {
    co_await engine::WaitForSeconds(kBurstAfter);
    Show(effBox, true);
    co_await engine::WaitForSeconds(kPrizeAfter);
    Show(effBoxOpen, false);
    Show(rewardCoin, isRewardCoin);
    Show(object3d, !isRewardCoin);
    // Looked up again, not passed in from the tap, because the chest may have gone during the two
    // waits.
    ControlBestReward* chest = ControlBestReward::Instance.get();
    if (chest && isRewardCoin) chest->CoinPrizeShown(coinsSaved_);
}
