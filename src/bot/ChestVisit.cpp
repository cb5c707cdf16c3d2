/*
 * Plays the key chest screen: it taps closed boxes while keys last, waits for each to show its
 * prize, then leaves and notes the winnings. Step rereads the screen on each call, and its flags
 * only mark where a visit begins and the tap that ends it.
 */
#include "bot/ChestVisit.h"

#include "data/PlayerprefSave.h"
#include "rewards/ControlBestReward.h"
#include "rewards/ItemReward.h"
#include "ui/UIController.h"

#include <string>

namespace {

const ItemReward* BoxOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<ItemReward>() : nullptr;
}

}  // namespace

bool ChestVisit::Step(ScreenTaps& thumb, float now, float pressDelay) {
    const UIController* ui = UIController::Instance();
    const ControlBestReward* chest = ui && Shown(ui->keyChestUI) ? ui->keyChestUI->GetComponent<ControlBestReward>() : nullptr;
    if (!chest) {
        visiting_ = false;
        left_ = false;
        return false;
    }
    // The coins are counted before the first tap, so Note can subtract: 500 here and 650 on
    // leaving give "chest:coins+150".
    if (!visiting_) {
        visiting_ = true;
        pause_.Restart(now);
        coinsBefore_ = PlayerprefSave::Coin();
    }
    // Once the leaving tap has landed nothing more is pressed, so the winnings are noted once per
    // visit.
    if (left_ || pause_.Waiting(now, pressDelay)) return true;
    bool paying = false;
    for (const engine::Ref<engine::GameObject>& object : chest->itemReward) {
        const ItemReward* box = BoxOf(object);
        paying = paying || (box && Opening(*box));
    }
    if (paying) return true;
    // The back button shows early when a box could not be saved: then the bot leaves too.
    if (PlayerprefSave::keyOpenRewards > 0 && !Shown(chest->btnBack)) {
        for (const engine::Ref<engine::GameObject>& object : chest->itemReward) {
            const ItemReward* box = BoxOf(object);
            // If a tap does not land, the next closed box is tried in the same call.
            if (box && !box->_isOpen && thumb.Tap(object->name())) {
                pause_.Restart(now);
                break;
            }
        }
        return true;
    }
    // The video for more keys is never taken: back (or, after two videos, close).
    if (thumb.Tap(Shown(chest->btnBack) ? "BtnChestBack" : "BtnChestClose")) {
        Note(*chest);
        left_ = true;
    }
    return true;
}

// An open box counts as opening until its coin or 3D object shows.
bool ChestVisit::Opening(const ItemReward& box) {
    return box._isOpen && !Shown(box.rewardCoin) && !Shown(box.object3d);
}

void ChestVisit::Note(const ControlBestReward& chest) {
    const int coins = PlayerprefSave::Coin() - coinsBefore_;
    if (coins > 0) Win("chest:coins+" + std::to_string(coins));
    for (const engine::Ref<engine::GameObject>& object : chest.itemReward) {
        const ItemReward* box = BoxOf(object);
        if (box && box->_isOpen && !box->isRewardCoin) Win("chest:costume" + std::to_string(chest.idCostume));
    }
}
