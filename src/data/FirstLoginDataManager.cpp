/*
 * Raises the waiting flag from saved progress and the gift state; nothing here lowers it again.
 */
#include "data/FirstLoginDataManager.h"

#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "data/SaveKeys.h"
#include "platform/storage/SettingsStore.h"

void FirstLoginDataManager::checkIfShowTutorialAfter() {
    if (PlayerprefSave::DailyGiftTakenToday()) return;
    const int displayedLevel = PlayerPrefsController::Level() + 1;
    const int step = engine::PlayerPrefs::GetInt(SaveKeys::TutorialStep);
    // One completed level displays as 2: step 1 then waits unless firstLogin is set, while step 2
    // waits only from 3 on.
    if ((displayedLevel >= 2 && step <= 1 && !firstLogin) || (displayedLevel > 2 && step == 2)) {
        tutorialAfterDailyReward = true;
    }
}
