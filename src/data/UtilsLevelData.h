#pragma once
// The Utils helper that reads the saved level and the level table, so it lives with the data
// rather than in core/, which sits below it.
#include "core/Utils.h"

namespace Utils {

// Index of the level record to play: the saved Level while it is inside the level table, past
// its end a random record in [5, count), drawn anew on every call. Reads the tables of
// RemoteDataController::Instance(), which the loading scene creates.
int LevelDataMap();

}  // namespace Utils
