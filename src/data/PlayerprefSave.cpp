/*
 * Keeps saved progress in the settings store; the plain pairs read or write one value, while the
 * methods at the end combine several. Costume ownership is one key per id, separate from the
 * selected costume. The daily gift rests on three values: the cycle position, the day and the
 * year, written together by ChangeDayRecievedGiftDaily, with day and year compared to the clock by
 * DailyGiftTakenToday. FirstOpenGame sets the starting costume and cycle position once.
 */
#include "data/PlayerprefSave.h"

#include "data/SaveKeys.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"

#include <string>

using engine::PlayerPrefs;

namespace {

// The id is appended in decimal, so id 7 gives the prefix followed by 7. Changing this form would
// lose the unlocks already saved.
std::string CostumeUnlockKey(int id) { return std::string(SaveKeys::CustomUnlockPrefix) + std::to_string(id); }

}  // namespace

int PlayerprefSave::Coin() { return PlayerPrefs::GetInt(SaveKeys::Coin); }
void PlayerprefSave::SetCoin(int value) { PlayerPrefs::SetInt(SaveKeys::Coin, value); }
int PlayerprefSave::CurrentCostume() { return PlayerPrefs::GetInt(SaveKeys::CostumeCurrent); }
void PlayerprefSave::SetCurrentCostume(int value) { PlayerPrefs::SetInt(SaveKeys::CostumeCurrent, value); }
// The property itself is called SetMap, so this one reads; SetSetMap writes the same key that
// IdMap reads.
int PlayerprefSave::SetMap() { return PlayerPrefs::GetInt(SaveKeys::MapCurrent); }
void PlayerprefSave::SetSetMap(int value) { PlayerPrefs::SetInt(SaveKeys::MapCurrent, value); }
int PlayerprefSave::levelSpeed() { return PlayerPrefs::GetInt(SaveKeys::LevelSpeed); }
void PlayerprefSave::SetlevelSpeed(int value) { PlayerPrefs::SetInt(SaveKeys::LevelSpeed, value); }
int PlayerprefSave::levelBooster() { return PlayerPrefs::GetInt(SaveKeys::LevelBoosterLowerCase); }
void PlayerprefSave::SetlevelBooster(int value) { PlayerPrefs::SetInt(SaveKeys::LevelBoosterLowerCase, value); }
int PlayerprefSave::OnSound() { return PlayerPrefs::GetInt(SaveKeys::OnSound); }
void PlayerprefSave::SetOnSound(int value) { PlayerPrefs::SetInt(SaveKeys::OnSound, value); }
int PlayerprefSave::OnMusic() { return PlayerPrefs::GetInt(SaveKeys::OnMusic); }
void PlayerprefSave::SetOnMusic(int value) { PlayerPrefs::SetInt(SaveKeys::OnMusic, value); }
int PlayerprefSave::keyReward() { return PlayerPrefs::GetInt(SaveKeys::KeyReward); }
void PlayerprefSave::SetkeyReward(int value) { PlayerPrefs::SetInt(SaveKeys::KeyReward, value); }
int PlayerprefSave::DayDaily() { return PlayerPrefs::GetInt(SaveKeys::DayDaily); }
void PlayerprefSave::SetDayDaily(int value) { PlayerPrefs::SetInt(SaveKeys::DayDaily, value); }
int PlayerprefSave::DayOfYear() { return PlayerPrefs::GetInt(SaveKeys::DayOfYear); }
void PlayerprefSave::SetDayOfYear(int value) { PlayerPrefs::SetInt(SaveKeys::DayOfYear, value); }
int PlayerprefSave::DailyYear() { return PlayerPrefs::GetInt(SaveKeys::DailyYear); }
void PlayerprefSave::SetDailyYear(int value) { PlayerPrefs::SetInt(SaveKeys::DailyYear, value); }
int PlayerprefSave::TimeSpin() { return PlayerPrefs::GetInt(SaveKeys::TimeSpin); }
void PlayerprefSave::SetTimeSpin(int value) { PlayerPrefs::SetInt(SaveKeys::TimeSpin, value); }
int PlayerprefSave::TimeStartSpin() { return PlayerPrefs::GetInt(SaveKeys::TimeStartSpin); }
void PlayerprefSave::SetTimeStartSpin(int value) { PlayerPrefs::SetInt(SaveKeys::TimeStartSpin, value); }
int PlayerprefSave::CountSpin() { return PlayerPrefs::GetInt(SaveKeys::CountSpin); }
void PlayerprefSave::SetCountSpin(int value) { PlayerPrefs::SetInt(SaveKeys::CountSpin, value); }

float PlayerprefSave::speedUpgrade() { return PlayerPrefs::GetFloat(SaveKeys::IndexUpgradeSpeed); }
void PlayerprefSave::SetspeedUpgrade(float value) { PlayerPrefs::SetFloat(SaveKeys::IndexUpgradeSpeed, value); }
float PlayerprefSave::boosterUpgrade() { return PlayerPrefs::GetFloat(SaveKeys::IndexUpgradeBooster); }
void PlayerprefSave::SetboosterUpgrade(float value) { PlayerPrefs::SetFloat(SaveKeys::IndexUpgradeBooster, value); }
float PlayerprefSave::fillKeyReward() { return PlayerPrefs::GetFloat(SaveKeys::FillKeyReward); }
void PlayerprefSave::SetfillKeyReward(float value) { PlayerPrefs::SetFloat(SaveKeys::FillKeyReward, value); }
float PlayerprefSave::SoundValue() { return PlayerPrefs::GetFloat(SaveKeys::SoundValue); }
void PlayerprefSave::SetSoundValue(float value) { PlayerPrefs::SetFloat(SaveKeys::SoundValue, value); }
float PlayerprefSave::MusicValue() { return PlayerPrefs::GetFloat(SaveKeys::MusicValue); }
void PlayerprefSave::SetMusicValue(float value) { PlayerPrefs::SetFloat(SaveKeys::MusicValue, value); }

int PlayerprefSave::IdMap() {
    // This read can write, so the key exists after the first call.
    if (!PlayerPrefs::HasKey(SaveKeys::MapCurrent)) PlayerPrefs::SetInt(SaveKeys::MapCurrent, 0);
    return PlayerPrefs::GetInt(SaveKeys::MapCurrent);
}

void PlayerprefSave::UnlockCostume(int id) {
    engine::Log::Info("UnlockCostume {}", id);
    // Stays in scope across both writes, ownership and selection.
    engine::SettingsBatch batch;
    PlayerPrefs::SetInt(CostumeUnlockKey(id), 1);
    SetCurrentCostume(id);
}

// The stored value is not looked at: a 0 under the key would still count as owned.
bool PlayerprefSave::CheckUnlockCostume(int id) { return PlayerPrefs::HasKey(CostumeUnlockKey(id)); }

void PlayerprefSave::FirstOpenGame() {
    // Without this return, a later call would select costume 0 again and reset the gift cycle.
    if (PlayerPrefs::HasKey(SaveKeys::FirstOpen)) return;
    engine::SettingsBatch batch;
    UnlockCostume(0);
    PlayerPrefs::SetInt(SaveKeys::FirstOpen, 1);
    SetDayDaily(0);
}

// Does not ask whether today's gift was already taken: a second call on the same day moves the
// cycle again, so DailyGiftTakenToday has to be checked beforehand.
void PlayerprefSave::ChangeDayRecievedGiftDaily() {
    engine::SettingsBatch batch;
    // One clock reading supplies both day and year, so a call around midnight at New Year cannot
    // pair the old day with the new year.
    const engine::LocalDateTime today = engine::Device::Now();
    SetDayOfYear(today.DayOfYear());
    SetDailyYear(today.year);
    const int next = DayDaily() + 1;
    // Position 3 moves to 4, and 4 gives 5, which wraps to 0. Only exact equality wraps, so the
    // stored position must stay within 0..4.
    SetDayDaily(next == kDailyGiftDays ? 0 : next);
}

bool PlayerprefSave::DailyGiftTakenToday() {
    const engine::LocalDateTime today = engine::Device::Now();
    if (today.DayOfYear() != DayOfYear()) return false;
    // Day numbers repeat each year: with a saved year, a gift taken on day 40 does not count on
    // day 40 of the next year.
    return !PlayerPrefs::HasKey(SaveKeys::DailyYear) || DailyYear() == today.year;
}
