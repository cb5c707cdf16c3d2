/*
 * Passes the player's progress, volumes and combat stats between callers and the settings store,
 * one key per value. Setters replace the stored number exactly as given, with no range check. The
 * gem balance differs: its setter reads the old balance, adds the change and clamps the sum inside
 * one batch. No setter here updates a second value, so related values must each be written by the
 * caller.
 */
#include "data/PlayerPrefsController.h"

#include "data/SaveKeys.h"
#include "platform/storage/SettingsStore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using engine::PlayerPrefs;

// The answer is the reverse of the marker: storing 1 makes this false, storing 0 or a negative
// number makes it true again.
bool PlayerPrefsController::firtApp() { return PlayerPrefs::GetInt(SaveKeys::FirtRunapp) <= 0; }
void PlayerPrefsController::setFirtApp(int value) { PlayerPrefs::SetInt(SaveKeys::FirtRunapp, value); }
// Reversed like firtApp: setTutorial(1) turns this false.
bool PlayerPrefsController::Tutorial() { return PlayerPrefs::GetInt(SaveKeys::Tutorial) <= 0; }
void PlayerPrefsController::setTutorial(int value) { PlayerPrefs::SetInt(SaveKeys::Tutorial, value); }

float PlayerPrefsController::getVolumeMusic() { return PlayerPrefs::GetFloat(SaveKeys::VolumeMusic); }
void PlayerPrefsController::SetgetVolumeMusic(float value) { PlayerPrefs::SetFloat(SaveKeys::VolumeMusic, value); }
float PlayerPrefsController::getVolumeSound() { return PlayerPrefs::GetFloat(SaveKeys::VolumeSound); }
void PlayerPrefsController::SetgetVolumeSound(float value) { PlayerPrefs::SetFloat(SaveKeys::VolumeSound, value); }

int PlayerPrefsController::Level() { return PlayerPrefs::GetInt(SaveKeys::Level); }
void PlayerPrefsController::SetLevel(int value) { PlayerPrefs::SetInt(SaveKeys::Level, value); }

int PlayerPrefsController::Diamond() { return PlayerPrefs::GetInt(SaveKeys::Diamond); }
void PlayerPrefsController::SetDiamond(int change) {
    // The read and the write are one transaction, so no other write to the balance can land
    // between them and be overwritten.
    engine::SettingsBatch batch;
    // Summed in 64 bits so a huge reward saturates instead of wrapping negative.
    const std::int64_t sum = std::int64_t{PlayerPrefs::GetInt(SaveKeys::Diamond)} + change;
    // Overspending is not refused: a balance of 30 with a change of -50 sums to -20 and stores 0,
    // so callers must compare the price with Diamond() first.
    const std::int64_t clamped = std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max());
    // The clamp keeps the sum within int, so the narrowing loses nothing.
    PlayerPrefs::SetInt(SaveKeys::Diamond, static_cast<int>(clamped));
}

// Writing an upgrade level leaves the matching stat below unchanged until its own setter runs.
int PlayerPrefsController::LevelHitpoint() { return PlayerPrefs::GetInt(SaveKeys::LevelHitPoint); }
void PlayerPrefsController::SetLevelHitpoint(int value) { PlayerPrefs::SetInt(SaveKeys::LevelHitPoint, value); }
int PlayerPrefsController::LevelDamage() { return PlayerPrefs::GetInt(SaveKeys::LevelDamage); }
void PlayerPrefsController::SetLevelDamage(int value) { PlayerPrefs::SetInt(SaveKeys::LevelDamage, value); }
int PlayerPrefsController::LevelBooster() { return PlayerPrefs::GetInt(SaveKeys::LevelBooster); }
void PlayerPrefsController::SetLevelBooster(int value) { PlayerPrefs::SetInt(SaveKeys::LevelBooster, value); }

int PlayerPrefsController::HPPlayer() { return PlayerPrefs::GetInt(SaveKeys::HpPlayer); }
void PlayerPrefsController::SetHPPlayer(int value) { PlayerPrefs::SetInt(SaveKeys::HpPlayer, value); }
int PlayerPrefsController::BoosterPlayer() { return PlayerPrefs::GetInt(SaveKeys::BoosterPlayer); }
void PlayerPrefsController::SetBoosterPlayer(int value) { PlayerPrefs::SetInt(SaveKeys::BoosterPlayer, value); }
int PlayerPrefsController::DamagePlayer() { return PlayerPrefs::GetInt(SaveKeys::DamagePlayer); }
void PlayerPrefsController::SetDamagePlayer(int value) { PlayerPrefs::SetInt(SaveKeys::DamagePlayer, value); }
