#pragma once
// Saved values outside the range the game works in (a hand-edited save: a Level of 2147483647
// overflows when the next level is counted) are brought into it when the store is loaded.
#include "platform/storage/SettingsStore.h"

// Counters with no natural end (levels, spins, upgrade levels) stop here: far past any play, and
// small enough that counting on never overflows.
inline constexpr int kSavedCountCeiling = 1'000'000;

// Clamps every saved integer that is out of its range, with a log line each, in one batch.
void ClampSavedValues(engine::SettingsStore& store);
