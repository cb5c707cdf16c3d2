#pragma once
// Every analytics event of the game. Event and parameter names are the back end's contract:
// never rename them, fix their spelling or reorder the parameters.
#include <string_view>

class SendEventAnalytics {
public:
    SendEventAnalytics() = delete;

    static void SendEvent_game_start(int id_player, int level, int id_map, std::string_view mode_map,
                                     int level_health, int level_speed_booster, int level_damage);
    // "game_win" and "game_continue".
    static void SendEvent_game_state(std::string_view eventName, int id_player, int level, int id_map,
                                     std::string_view mode_map, int diamond_collect, int time_play);
    // "game_lose"; `lose` is "time_up" or "unbloody".
    static void SendEvent_game_lose(std::string_view eventName, int id_player, int level, int id_map,
                                    std::string_view mode_map, int diamond_collect, int time_play,
                                    std::string_view lose);
    static void SendEvent_upgrade_item(std::string_view type_of_upgrade, std::string_view type_item, int level_item,
                                       int gem_upgrate);
    static void SendEvent_button_click(std::string_view name_button);
    // "character_unlock" and "character_click"; `unlock` goes out as the text "True" or "False".
    static void SendEvent_character(std::string_view eventName, std::string_view type_unlock, int id_character,
                                    bool unlock);
    static void SendEvent_spin_reward(int count_spin, std::string_view reward, int gem_spin);
    // The ad events carry only their name.
    static void Send_AdEvent(std::string_view eventName);
};
