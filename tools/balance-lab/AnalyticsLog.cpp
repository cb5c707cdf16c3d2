/*
 * Turns the game's analytics log, one JSON object per line, into one summary per run.
 * ParseAnalytics reads the lines into events, and SliceByRun cuts them at each game_start and lets
 * Take add every event to the current run. Order matters, since an event counts for the run begun
 * last.
 */
#include "AnalyticsLog.h"

namespace lab {

int AnalyticsEvent::Int(const char* key) const {
    // A missing key or another type gives 0, so callers cannot tell absence from a real zero.
    const auto it = params.find(key);
    return it != params.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::string AnalyticsEvent::Text(const char* key) const {
    const auto it = params.find(key);
    return it != params.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<AnalyticsEvent> ParseAnalytics(std::string_view text) {
    std::vector<AnalyticsEvent> events;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Parsing without exceptions makes a broken or empty line a discarded value, which is no
        // object and is skipped.
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (!json.is_object() || !json.contains("event") || !json["event"].is_string()) continue;
        events.push_back({json["event"].get<std::string>(), json.value("params", nlohmann::json::object())});
    }
    return events;
}

namespace {

void Take(const AnalyticsEvent& e, const std::vector<int>& prices, RunAnalytics& run) {
    if (e.name == "game_start") {
        run.started = true;
        run.upgradeLevels[0] = e.Int("level_health");
        run.upgradeLevels[1] = e.Int("level_damage");
        run.upgradeLevels[2] = e.Int("level_speed_booster");
    } else if (e.name == "game_win" || e.name == "game_lose") {
        run.ended = true;
        run.won = e.name == "game_win";
        run.loseReason = e.Text("lose");
        run.diamondCollect = e.Int("diamond_collect");
        run.timePlay = e.Int("time_play");
    } else if (e.name == "game_continue") {
        ++run.continuesPaid;
    } else if (e.name == "videoads_click" && run.won) {
        // Only a video clicked after the win, and before the next start, counts.
        run.fiveFoldPaid = true;
    } else if (e.name == "upgrade_item") {
        const std::string kind = e.Text("type_of_upgrade");
        // The event carries the level after the rise, so level 1 was paid with prices[0]. A
        // missing level gives -1 and is ignored.
        const int row = e.Int("level_item") - 1;
        if (kind == "gem" && row >= 0 && row < static_cast<int>(prices.size())) {
            run.gemsSpentOnUpgrades += prices[static_cast<std::size_t>(row)];
        } else if (kind == "spin") {
            ++run.wheelUpgradesRaised;
        }
    } else if (e.name == "spin_reward") {
        if (e.Text("reward") == "upgrade_item") ++run.wheelUpgradePrizes;
    }
}

}  // namespace

std::vector<RunAnalytics> SliceByRun(const std::vector<AnalyticsEvent>& events, const std::vector<int>& prices) {
    std::vector<RunAnalytics> runs(1);
    for (const AnalyticsEvent& e : events) {
        // The first start fills the run already there, so events logged before it belong to run
        // one.
        if (e.name == "game_start" && runs.back().started) runs.emplace_back();
        Take(e, prices, runs.back());
    }
    // Without any game_start the result is empty.
    if (!runs.back().started) runs.pop_back();
    return runs;
}

}  // namespace lab
