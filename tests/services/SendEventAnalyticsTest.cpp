/*
 * Checks by table that each analytics operation listed sends one event with the exact name,
 * parameter names, value types and order. A case pairs a call with the event it must produce; the
 * loop clears the sink, makes the call and compares what was recorded. The operations are static
 * and are not handed a sink: they reach the one registered with the fixture's services, so the
 * fixture has to be alive while they run.
 */
#include "run/RunServices.h"
#include "services/SendEventAnalytics.h"

#include "platform/analytics/Analytics.h"
#include "platform/analytics/MemoryAnalyticsSink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AnalyticsParameter;
using Params = std::vector<AnalyticsParameter>;

// The 64-bit type selects the integer alternative of the value, so Int with 3 and Text with "3" do
// not compare equal.
AnalyticsParameter Int(const char* name, std::int64_t value) { return {name, value}; }
AnalyticsParameter Text(const char* name, const char* value) { return {name, std::string(value)}; }

class SendEventAnalyticsTest : public ::testing::Test {
protected:
    // The body runs after both members are initialised, so the sink already exists although it is
    // declared last.
    SendEventAnalyticsTest() { services.AddAnalyticsSink(sink); }

    RunServices services;
    std::shared_ptr<engine::MemoryAnalyticsSink> sink = std::make_shared<engine::MemoryAnalyticsSink>();
};

}  // namespace

TEST_F(SendEventAnalyticsTest, EachOperationSendsOneEventWithItsExactNamesTypesAndOrder) {
    // The label only names the case in a failure. It can differ from the event, since some
    // operations take the event name as an argument: the "game_state" case passes "game_win" and
    // must send that.
    struct Case {
        const char* label;
        std::function<void()> send;
        const char* event;
        Params parameters;
    };
    // Texts go through unchanged, including the trailing space of "Catch ". A bool becomes the
    // text "True" or "False", and an empty text is still sent as a parameter.
    const Case cases[] = {
        {"game_start",
         [] { SendEventAnalytics::SendEvent_game_start(3, 7, 2, "Catch ", 4, 5, 12); },
         "game_start",
         {Int("id_player", 3), Int("level", 7), Int("id_map", 2), Text("mode_map", "Catch "), Int("level_health", 4),
          Int("level_speed_booster", 5), Int("level_damage", 12)}},
        {"game_state",
         [] { SendEventAnalytics::SendEvent_game_state("game_win", 1, 0, 3, "Enemy", 40, 17); },
         "game_win",
         {Int("id_player", 1), Int("level", 0), Int("id_map", 3), Text("mode_map", "Enemy"), Int("diamond_collect", 40),
          Int("time_play", 17)}},
        {"game_lose",
         [] { SendEventAnalytics::SendEvent_game_lose("game_lose", 2, 9, 1, "Catch", 0, 0, "time_up"); },
         "game_lose",
         {Int("id_player", 2), Int("level", 9), Int("id_map", 1), Text("mode_map", "Catch"), Int("diamond_collect", 0),
          Int("time_play", 0), Text("lose", "time_up")}},
        {"upgrade_item",
         [] { SendEventAnalytics::SendEvent_upgrade_item("ads", "DAMEGE", 2, 350); },
         "upgrade_item",
         {Text("type_of_upgrade", "ads"), Text("type_item", "DAMEGE"), Int("level_item", 2), Int("gem_upgrate", 350)}},
        {"button_click",
         [] { SendEventAnalytics::SendEvent_button_click("btn_X5_Click"); },
         "button_click",
         {Text("name_button", "btn_X5_Click")}},
        {"character unlocked",
         [] { SendEventAnalytics::SendEvent_character("character_unlock", "Ads", 4, true); },
         "character_unlock",
         {Text("type_unlock", "Ads"), Int("id_character", 4), Text("unlock", "True")}},
        {"character locked",
         [] { SendEventAnalytics::SendEvent_character("character_click", "", 6, false); },
         "character_click",
         {Text("type_unlock", ""), Int("id_character", 6), Text("unlock", "False")}},
        {"spin_reward",
         [] { SendEventAnalytics::SendEvent_spin_reward(5, "gem", 150); },
         "spin_reward",
         {Int("count_spin", 5), Text("reward", "gem"), Int("gem_spin", 150)}},
        {"ad event",
         [] { SendEventAnalytics::Send_AdEvent("videoads_show_notready"); },
         "videoads_show_notready",
         {Text("", "")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        sink->Clear();
        c.send();
        // Stops the test unless there is exactly one event, so that reading index 0 below is
        // valid.
        ASSERT_EQ(sink->Events().size(), 1u);
        EXPECT_EQ(sink->Events()[0].name, c.event);
        EXPECT_EQ(sink->Events()[0].parameters, c.parameters);  // the value's alternative is its type
    }
}
