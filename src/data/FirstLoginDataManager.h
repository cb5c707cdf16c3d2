#pragma once
// Flags of the current app run that decide whether the upgrade tutorial waits for the
// daily-gift dialog. Both start false in every run.
#include "core/Singleton.h"

class FirstLoginDataManager : public Singleton<FirstLoginDataManager> {
public:
    // Set by the daily-gift dialog in the run in which it first ran on this install.
    bool firstLogin = false;
    // The tutorial shows its pending step only after the daily-gift dialog closes.
    bool tutorialAfterDailyReward = false;

    // Called by the tutorial at creation: sets tutorialAfterDailyReward when today's gift is
    // still to be taken and the tutorial has a step the dialog would cover.
    void checkIfShowTutorialAfter();
};
