#pragma once
// Shared game helpers and the per-run gem counter. A namespace rather than a class, so that a
// layer above can add its own helpers to it (data/UtilsLevelData.h).
#include <string_view>

namespace Utils {

// Gems the player picked up in the current level run; GameStart resets it.
inline int DiamondGameplay = 0;

// Seconds stamp of local time: month * 2592000 + day * 86400 + h * 3600 + m * 60 + s.
// Months count as 30 days and the year is left out, so the stamp falls back at new year;
// its readers treat a negative elapsed time as "already expired".
int timeNow();

// Text without surrounding white space (level table words and item lists are trimmed).
std::string_view Trim(std::string_view text);

}  // namespace Utils
