/*
 * Pairs BeginBatch with EndBatch on one store, even if PlayerPrefs::Use() switches stores in
 * between.
 */
#include "platform/storage/SettingsStore.h"

namespace engine {

SettingsBatch::SettingsBatch() : SettingsBatch(PlayerPrefs::Store()) {}

SettingsBatch::SettingsBatch(SettingsStore& store) : store_(store) { store_.BeginBatch(); }

SettingsBatch::~SettingsBatch() { store_.EndBatch(); }

}  // namespace engine
