#pragma once
// The bot's round of the reward screens on the main screen, before it presses play: it claims the
// daily gift when the dialog shows; when a wheel spin is free it opens the wheel, spins, waits for
// the prize and closes the wheel. It never asks
// for a video here. What it won is kept as short "screen:prize" notes for the run's summary.
#include "bot/ScreenTaps.h"
#include "bot/ScreenVisit.h"

class FortuneWheelController;
class UIController;

class RewardVisits : public ScreenVisit {
public:
    // Steps the round; true while it is busy on a reward screen (play must wait).
    bool Step(ScreenTaps& thumb, float now, float pressDelay);

private:
    bool StepDaily(ScreenTaps& thumb, float now, float pressDelay);
    bool StepWheel(ScreenTaps& thumb, float now, float pressDelay);
    void NoteDailyGift();
    void NoteWheelPrize(const FortuneWheelController& wheel);

    enum class Wheel { Closed, Open, Spinning };
    Wheel wheel_ = Wheel::Closed;
    TapPause wheelPause_;
    bool turned_ = false;  // the wheel was seen turning since the spin was tapped
    bool spun_ = false;  // this round's spin is over (a spin-again prize gives one more)
    engine::Ref<UIController> visited_;  // the main screen whose round is done
    int diamondsBefore_ = 0;
    TapPause dailyPause_;
    bool dailyPending_ = false;  // a claim was tapped; noted as the dialog closes
    int dailyDiamonds_ = 0;
    int dailyCostume_ = 0;
};
