#include "bot/RewardVisits.h"

#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "rewards/DailogDailyReward.h"
#include "rewards/FortuneWheelController.h"
#include "ui/UIController.h"

#include <string>

namespace {

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

FortuneWheelController* WheelOf(const UIController& ui) {
    engine::Transform* disc = ui.fortuneWheel ? ui.fortuneWheel->transform()->Find("Wheel") : nullptr;
    return disc ? disc->gameObject()->GetComponent<FortuneWheelController>() : nullptr;
}

}  // namespace

bool RewardVisits::Step(ScreenTaps& thumb, float now, float pressDelay) {
    return StepDaily(thumb, now, pressDelay) || StepWheel(thumb, now, pressDelay);
}

bool RewardVisits::StepDaily(ScreenTaps& thumb, float now, float pressDelay) {
    UIController* ui = UIController::Instance();
    if (!ui || !Shown(ui->dailyRewardUI)) {
        dailySince_ = now;
        return false;
    }
    const DailogDailyReward* gift = ui->dailyRewardUI->transform()->parent()->gameObject()->GetComponent<DailogDailyReward>();
    if (!gift || gift->checkClose) {  // claimed, and paid at the claim: it closes by itself
        NoteDailyGift();
        return true;
    }
    if (now - dailySince_ < pressDelay) return true;
    const int diamonds = PlayerPrefsController::Diamond();
    const int costume = PlayerprefSave::CurrentCostume();
    if (!thumb.Tap("BtnClaimDaily")) return true;
    dailyPending_ = true;
    dailyDiamonds_ = diamonds;
    dailyCostume_ = costume;
    return true;
}

bool RewardVisits::StepWheel(ScreenTaps& thumb, float now, float pressDelay) {
    UIController* ui = UIController::Instance();
    FortuneWheelController* wheel = ui ? WheelOf(*ui) : nullptr;
    if (!wheel) return false;
    const bool open = Shown(ui->fortuneWheel);
    switch (wheel_) {
        case Wheel::Closed:
            if (visited_.get() != ui) spun_ = false;
            if (visited_.get() == ui) return false;  // one round per main screen
            if (open) {
                wheel_ = Wheel::Open;
                since_ = now;
                return true;
            }
            // A wait that has run out frees the spin at the countdown's next tick: wait for it.
            if (!ui->_isSpin) return ui->timeNextSpin <= 0;
            if (now - since_ >= pressDelay) thumb.Tap("BtnWheel");
            return true;
        case Wheel::Open:
            if (!open) {
                wheel_ = Wheel::Closed;
                since_ = now;
                return false;
            }
            if (now - since_ < pressDelay) return true;
            if (ui->_isSpin && !spun_) {
                diamondsBefore_ = PlayerPrefsController::Diamond();
                if (thumb.Tap("BtnSpin")) {
                    wheel_ = Wheel::Spinning;
                    since_ = now;
                    turned_ = false;
                }
            } else if (thumb.Tap("BtnNoThanks")) {  // it comes in late; tried until it takes
                visited_ = ui;
            }
            return true;
        case Wheel::Spinning:
            // The click lands as the finger lifts, a frame after the tap.
            if (wheel->spinning) {
                turned_ = true;
                return true;
            }
            if (!turned_) {
                if (now - since_ > pressDelay) wheel_ = Wheel::Open;  // the tap missed: try again
                return true;
            }
            NoteWheelPrize(*wheel);
            spun_ = wheel->currentRng != FortuneWheelController::SlotAngle(static_cast<int>(SpinRewardTypes::SpinAgain));
            wheel_ = Wheel::Open;
            since_ = now;
            return true;
    }
    return false;
}

void RewardVisits::NoteWheelPrize(const FortuneWheelController& wheel) {
    switch (wheel.currentRng) {
        case 330:
        case 90:
        case 210:
            wins_.push_back("wheel:gems+" + std::to_string(PlayerPrefsController::Diamond() - diamondsBefore_));
            break;
        case 30:
            wins_.push_back("wheel:costume" + std::to_string(PlayerprefSave::CurrentCostume()));
            break;
        case 150:
            wins_.push_back("wheel:upgrade");
            break;
        case 270:
            wins_.push_back("wheel:spin_again");
            break;
        default:
            wins_.push_back("wheel:nothing");
            break;
    }
}

void RewardVisits::NoteDailyGift() {
    if (!dailyPending_) return;
    dailyPending_ = false;
    const int gems = PlayerPrefsController::Diamond() - dailyDiamonds_;
    if (PlayerprefSave::CurrentCostume() != dailyCostume_) {
        wins_.push_back("daily:costume" + std::to_string(PlayerprefSave::CurrentCostume()));
    } else {
        wins_.push_back("daily:gems+" + std::to_string(gems));
    }
}

std::vector<std::string> RewardVisits::TakeWins() {
    std::vector<std::string> wins;
    wins.swap(wins_);
    return wins;
}
