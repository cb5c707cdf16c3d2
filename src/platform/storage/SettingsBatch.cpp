/*
 * Ties a store's batch to an object's lifetime: construction opens it, and the first Commit, at
 * the latest the destructor's, closes it.
 */
#include "platform/storage/SettingsStore.h"

namespace engine {

SettingsBatch::SettingsBatch() : SettingsBatch(PlayerPrefs::Store()) {}

SettingsBatch::SettingsBatch(SettingsStore& store) : store_(store) { store_.BeginBatch(); }

SettingsBatch::~SettingsBatch() { (void)Commit(); }

bool SettingsBatch::Commit() {
    if (open_) {
        open_ = false;
        saved_ = store_.EndBatch();
    }
    return saved_;
}

}  // namespace engine
