#pragma once
// Stands in for the library header outside its backend (see VAULTER_BACKEND_GUARD).
#error "<sqlite3.h> is for the settings store's backend (platform/storage/sqlite/) only; use the engine instead: platform/storage/SettingsStore.h"
