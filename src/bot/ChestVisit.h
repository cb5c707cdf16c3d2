#pragma once
// The bot on the key chest, which the win screen's next button opens at the third key: it taps
// closed boxes one at a time until the keys are spent, never watches the video for more keys,
// and leaves by the back (or close) button once the last prize is paid. What it won is kept as
// "chest:coins+N" and "chest:costumeK" notes for the next run's summary.
#include "bot/ScreenTaps.h"
#include "bot/ScreenVisit.h"

class ControlBestReward;
class ItemReward;

class ChestVisit : public ScreenVisit {
public:
    // Steps the visit; true while the chest shows.
    bool Step(ScreenTaps& thumb, float now, float pressDelay);

private:
    // Opened, and its prize not paid yet.
    static bool Opening(const ItemReward& box);
    void Note(const ControlBestReward& chest);

    bool visiting_ = false;
    bool left_ = false;
    TapPause pause_;
    int coinsBefore_ = 0;
};
