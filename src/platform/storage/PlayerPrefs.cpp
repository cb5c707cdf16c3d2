/*
 * Routes the static PlayerPrefs calls to the installed store, or to one shared in-memory store
 * while none is installed. Use() keeps a raw pointer and takes no ownership, so the caller must
 * keep the store alive until it is replaced.
 */
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"

#include <atomic>

namespace engine {

namespace {

std::atomic<SettingsStore*>& Installed() {
    static std::atomic<SettingsStore*> installed{nullptr};
    return installed;
}

// Set once the missing-store line has been logged; Use() re-arms it.
std::atomic<bool>& FallbackAnnounced() {
    static std::atomic<bool> announced{false};
    return announced;
}

SettingsStore& FallbackStore() {
    static const std::unique_ptr<SettingsStore> fallback = MakeMemorySettingsStore();
    return *fallback;
}

}  // namespace

void PlayerPrefs::Use(SettingsStore* store) {
    Installed().store(store);
    FallbackAnnounced().store(false);
}

SettingsStore& PlayerPrefs::Store() {
    if (SettingsStore* store = Installed().load()) return *store;
    // exchange returns the old flag, so only one of several racing callers logs.
    if (!FallbackAnnounced().exchange(true)) {
        Log::Info("PlayerPrefs: no settings store installed; using an in-memory store (nothing is saved)");
    }
    return FallbackStore();
}

}  // namespace engine
