#pragma once
// Shared game helpers and the per-run gem counter.
#include <string_view>

class Utils {
public:
    Utils() = delete;

    // Gems the player picked up in the current level run; GameStart resets it.
    static inline int DiamondGameplay = 0;

    // Seconds stamp of local time: month * 2592000 + day * 86400 + h * 3600 + m * 60 + s.
    // Months count as 30 days and the year is left out, so the stamp falls back at new year;
    // its readers treat a negative elapsed time as "already expired".
    static int timeNow();

    // Index of the level record to play: the saved Level while it is inside the level table,
    // past its end a random record in [5, count), drawn anew on every call. Reads the tables of
    // RemoteDataController::Instance(), which the loading scene creates. Defined in data/.
    static int LevelDataMap();

    // Text without surrounding white space (level table words and item lists are trimmed).
    static std::string_view Trim(std::string_view text);
};
