#include "data/FirstLoginDataManager.h"

#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "data/SaveKeys.h"
#include "platform/device/Device.h"
#include "platform/storage/SettingsStore.h"

void FirstLoginDataManager::checkIfShowTutorialAfter() {
    if (engine::Device::Now().DayOfYear() == PlayerprefSave::DayOfYear()) return;  // gift already taken today
    const int displayedLevel = PlayerPrefsController::Level() + 1;
    const int step = engine::PlayerPrefs::GetInt(SaveKeys::TutorialStep);
    if ((displayedLevel >= 2 && step <= 1 && !firstLogin) || (displayedLevel > 2 && step == 2)) {
        tutorialAfterDailyReward = true;
    }
}
