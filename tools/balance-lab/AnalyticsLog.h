#pragma once
// Reads the game's analytics.jsonl and splits it into one slice per level run.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace lab {

struct AnalyticsEvent {
    std::string name;
    nlohmann::json params;

    int Int(const char* key) const;
    std::string Text(const char* key) const;
};

// Lines that are not JSON objects with an "event" (a line cut by a killed game) are skipped.
std::vector<AnalyticsEvent> ParseAnalytics(std::string_view text);

// What the analytics say of one level run: from its "game_start" up to the next run's, and, for
// the first run, what came before it (the first visit to the wheel and the upgrade panel).
struct RunAnalytics {
    bool started = false;
    bool ended = false;         // a "game_win" or "game_lose" came
    bool won = false;           // the last end was a win
    std::string loseReason;     // the last "game_lose"'s "lose"
    int diamondCollect = 0;     // of the last end
    int timePlay = 0;           // of the last end
    int upgradeLevels[3] = {};  // "level_health", "level_damage" (the stat), "level_speed_booster"
    bool fiveFoldPaid = false;  // a video granted after the win
    int continuesPaid = 0;      // "game_continue" events
    int gemsSpentOnUpgrades = 0;
    int wheelUpgradePrizes = 0;
    int wheelUpgradesRaised = 0;  // "upgrade_item" of type "spin": the prize raised a level
};

// `prices` is the upgrade table's Price column: a purchase to level L paid the price of row L - 1.
std::vector<RunAnalytics> SliceByRun(const std::vector<AnalyticsEvent>& events, const std::vector<int>& prices);

}  // namespace lab
