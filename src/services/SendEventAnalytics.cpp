/*
 * Turns typed game events into analytics events with named parameters. Each SendEvent_ method
 * builds a parameter list with Integer and Text and hands it to Send, which moves it into the
 * analytics service; Send_AdEvent calls the service directly. Nothing is stored between calls. The
 * parameter names are plain strings that the receiving reports see, so renaming one splits its
 * data.
 */
#include "services/SendEventAnalytics.h"

#include "platform/analytics/Analytics.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::AnalyticsParameter;

// Braces widen the int to 64 bits and would refuse to compile a narrowing type.
AnalyticsParameter Integer(const char* name, int value) { return {name, std::int64_t{value}}; }
// Copies the text, so the parameter does not depend on the caller's buffer staying alive.
AnalyticsParameter Text(const char* name, std::string_view value) { return {name, std::string(value)}; }

// The six parameters common to the state and lose events, kept in one place so that both report
// the same names in the same order.
std::vector<AnalyticsParameter> GameStateParameters(int id_player, int level, int id_map, std::string_view mode_map,
                                                    int diamond_collect, int time_play) {
    return {Integer("id_player", id_player),
            Integer("level", level),
            Integer("id_map", id_map),
            Text("mode_map", mode_map),
            Integer("diamond_collect", diamond_collect),
            Integer("time_play", time_play)};
}

void Send(std::string_view eventName, std::vector<AnalyticsParameter> parameters) {
    engine::Analytics::Instance().LogEvent(eventName, std::move(parameters));
}

}  // namespace

// Has its own list: it shares the first four parameters with the state events, but carries three
// level_ values in place of gems and play time.
void SendEventAnalytics::SendEvent_game_start(int id_player, int level, int id_map, std::string_view mode_map,
                                              int level_health, int level_speed_booster, int level_damage) {
    Send("game_start", {Integer("id_player", id_player), Integer("level", level), Integer("id_map", id_map),
                        Text("mode_map", mode_map), Integer("level_health", level_health),
                        Integer("level_speed_booster", level_speed_booster), Integer("level_damage", level_damage)});
}

// The caller chooses the event name, so several moments of a game can share one set of parameters.
void SendEventAnalytics::SendEvent_game_state(std::string_view eventName, int id_player, int level, int id_map,
                                              std::string_view mode_map, int diamond_collect, int time_play) {
    Send(eventName, GameStateParameters(id_player, level, id_map, mode_map, diamond_collect, time_play));
}

void SendEventAnalytics::SendEvent_game_lose(std::string_view eventName, int id_player, int level, int id_map,
                                             std::string_view mode_map, int diamond_collect, int time_play,
                                             std::string_view lose) {
    // The common six come first and "lose" is added as the seventh.
    auto parameters = GameStateParameters(id_player, level, id_map, mode_map, diamond_collect, time_play);
    parameters.push_back(Text("lose", lose));
    Send(eventName, std::move(parameters));
}

void SendEventAnalytics::SendEvent_upgrade_item(std::string_view type_of_upgrade, std::string_view type_item,
                                                int level_item, int gem_upgrate) {
    Send("upgrade_item", {Text("type_of_upgrade", type_of_upgrade), Text("type_item", type_item),
                          Integer("level_item", level_item), Integer("gem_upgrate", gem_upgrate)});
}

void SendEventAnalytics::SendEvent_button_click(std::string_view name_button) {
    Send("button_click", {Text("name_button", name_button)});
}

// The bool travels as the text "True" or "False", not as a number; a change of spelling would
// start a separate value in the reports.
void SendEventAnalytics::SendEvent_character(std::string_view eventName, std::string_view type_unlock,
                                             int id_character, bool unlock) {
    Send(eventName, {Text("type_unlock", type_unlock), Integer("id_character", id_character),
                     Text("unlock", unlock ? "True" : "False")});
}

void SendEventAnalytics::SendEvent_spin_reward(int count_spin, std::string_view reward, int gem_spin) {
    Send("spin_reward", {Integer("count_spin", count_spin), Text("reward", reward), Integer("gem_spin", gem_spin)});
}

// Ad events carry no game data: the parameter's name and value are both passed empty, and the
// event name alone tells the step.
void SendEventAnalytics::Send_AdEvent(std::string_view eventName) {
    engine::Analytics::Instance().LogEvent(eventName, "", std::string());
}
