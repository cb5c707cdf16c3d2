/*
 * Polls the reward screens one step per call, with at most one tap in a step, and reads what a tap
 * did on later calls. The wheel is stepped only while the daily dialog is not showing, so the two
 * never compete for the finger. Gem counts are read before a claim or spin and compared afterwards
 * to tell what was won. A true result holds play back until both steps return false.
 */
#include "bot/RewardVisits.h"

#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "rewards/DailogDailyReward.h"
#include "rewards/FortuneWheelController.h"
#include "ui/UIController.h"

#include <string>

namespace {

FortuneWheelController* WheelOf(const UIController& ui) {
    // With no screen, child or component the result is null, and StepWheel then lets play go on.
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
        // Restarted on every call while the dialog is hidden, so the press delay counts from when
        // it appears.
        dailyPause_.Restart(now);
        return false;
    }
    const DailogDailyReward* gift = ui->dailyRewardUI->transform()->parent()->gameObject()->GetComponent<DailogDailyReward>();
    if (!gift || gift->checkClose) {  // claimed, and paid at the claim: it closes by itself
        NoteDailyGift();
        return true;
    }
    if (dailyPause_.Waiting(now, pressDelay)) return true;
    if (NotSavedMessageShown()) {  // the claim could not be saved: the gift waits for another day
        dailyPending_ = false;
        thumb.Tap("BtnCloseDaily");
        return true;
    }
    // Read before the tap, since the claim changes them, and stored only if the tap starts; a
    // refused tap leaves the earlier values alone.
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
            // A new main screen gets its own spin, even if the last round used one up.
            if (visited_.get() != ui) spun_ = false;
            if (visited_.get() == ui) return false;  // one round per main screen
            if (open) {
                wheel_ = Wheel::Open;
                wheelPause_.Restart(now);
                return true;
            }
            // A wait that has run out frees the spin at the countdown's next tick: wait for it.
            if (!ui->_isSpin) return ui->timeNextSpin <= 0;
            if (!wheelPause_.Waiting(now, pressDelay)) thumb.Tap("BtnWheel");
            return true;
        case Wheel::Open:
            if (!open) {
                // After the closing tap visited_ already holds this screen, so the next call ends
                // at the check in Closed.
                wheel_ = Wheel::Closed;
                wheelPause_.Restart(now);
                return false;
            }
            if (wheelPause_.Waiting(now, pressDelay)) return true;
            // spun_ matters after a failed save: _isSpin alone could send the bot back to the spin
            // button.
            if (ui->_isSpin && !spun_) {
                diamondsBefore_ = PlayerPrefsController::Diamond();
                if (thumb.Tap("BtnSpin")) {
                    wheel_ = Wheel::Spinning;
                    wheelPause_.Restart(now);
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
                if (NotSavedMessageShown()) {
                    spun_ = true;  // the spin could not be saved: no more tries this round
                    wheel_ = Wheel::Open;
                } else if (wheelPause_.Elapsed(now) > pressDelay) {
                    // The pause is not restarted here, so the retry comes at once: with a delay of
                    // 0.5, a spin tapped at 10.0 and still not turning at 10.6 can be tapped again
                    // on the next call.
                    wheel_ = Wheel::Open;  // the tap missed: try again
                }
                return true;
            }
            NoteWheelPrize(*wheel);
            // Landing on the spin-again slot leaves spun_ false, so Open spins once more if a spin
            // is free.
            spun_ = wheel->currentRng != FortuneWheelController::SlotAngle(static_cast<int>(SpinRewardTypes::SpinAgain));
            wheel_ = Wheel::Open;
            wheelPause_.Restart(now);
            return true;
    }
    return false;
}

void RewardVisits::NoteWheelPrize(const FortuneWheelController& wheel) {
    switch (wheel.currentRng) {
        case 330:
        case 90:
        case 210:
            // The amount comes from the balance, not the slot: 120 gems before and 170 now gives
            // "wheel:gems+50".
            Win("wheel:gems+" + std::to_string(PlayerPrefsController::Diamond() - diamondsBefore_));
            break;
        case 30:
            Win("wheel:costume" + std::to_string(PlayerprefSave::CurrentCostume()));
            break;
        case 150:
            Win("wheel:upgrade");
            break;
        case 270:
            Win("wheel:spin_again");
            break;
        default:
            Win("wheel:nothing");
            break;
    }
}

void RewardVisits::NoteDailyGift() {
    // Runs on each call while the claimed dialog closes; the flag lets one claim be noted once.
    if (!dailyPending_) return;
    dailyPending_ = false;
    const int gems = PlayerPrefsController::Diamond() - dailyDiamonds_;
    // A changed costume decides the note, and any gem difference is then left out.
    if (PlayerprefSave::CurrentCostume() != dailyCostume_) {
        Win("daily:costume" + std::to_string(PlayerprefSave::CurrentCostume()));
    } else {
        Win("daily:gems+" + std::to_string(gems));
    }
}
