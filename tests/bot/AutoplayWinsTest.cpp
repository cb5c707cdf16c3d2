// The bot plays the shipped game scene headless, from the loading scene to the level's end: it
// wins a gem level of the default table on every map, and a hunt.
#include "bot/Autoplay.h"
#include "core/Utils.h"
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "scenes/GameScenes.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Loading scene, menu (tutorial steps), start sequence, the longest level time, end screen, with
// room to spare.
constexpr int kFrameLimit = static_cast<int>(150.0f / kFrameSeconds);

// The stats of the first rows of the default upgrade table, as the upgrade panel stores them.
constexpr int kFirstRowHitPoints = 150;
constexpr int kFirstRowDamage = 20;

// The seed every run of this test is given.
constexpr unsigned kSeed = 2;

// Plays one autoplayed run of the saved level `levelIndex`, from a store that has been through
// the first run and the upgrade panel; nothing when it did not end in time.
std::optional<RunSummary> PlayOneRun(int levelIndex) {
    RunServices services(RunOptions::Seeded(kSeed));
    PlayerPrefsController::setFirtApp(1);
    PlayerPrefsController::SetLevel(levelIndex);
    PlayerPrefsController::SetHPPlayer(kFirstRowHitPoints);
    PlayerPrefsController::SetDamagePlayer(kFirstRowDamage);
    // Today's gift taken and the wheel's wait just started: the reward screens stay closed.
    PlayerprefSave::SetDayOfYear(Device::Now().DayOfYear());
    PlayerprefSave::SetTimeSpin(300);
    PlayerprefSave::SetTimeStartSpin(Utils::timeNow());
    World world;
    StartGame(world);
    const AutoplayDirector* director = StartAutoplay(1, {});
    for (int frame = 0; frame < kFrameLimit && director->runs().empty(); ++frame) {
        AdSdk::Instance().Update(kFrameSeconds);  // as the front ends do: ads end, the bot goes on
        world.Frame(kFrameSeconds);
    }
    EXPECT_TRUE(Application::QuitRequested()) << "the last wanted run asks the app to quit";
    if (director->runs().empty()) return std::nullopt;
    return director->runs().front();
}

// Plays the saved level `levelIndex`; checks the record is the one the table promises.
std::optional<RunSummary> PlayLevel(int levelIndex, int map, const char* mission) {
    std::optional<RunSummary> run = PlayOneRun(levelIndex);
    if (!run) {
        ADD_FAILURE() << "level index " << levelIndex << ": the run was never recorded";
        return run;
    }
    EXPECT_EQ(run->map, map) << "the level table changed: pick levels on map " << map;
    EXPECT_EQ(run->mission, mission) << "level index " << levelIndex;
    EXPECT_EQ(run->savedLevel, levelIndex);
    return run;
}

}  // namespace

TEST(AutoplayWins, EveryShippedMapHasAGemLevelTheBotWins) {
    struct MapCase {
        int map;
        std::vector<int> levelIndices;  // gem levels of the default table on that map, tried in turn
    };
    const MapCase cases[] = {{1, {0, 10}}, {2, {1, 21}}, {3, {2, 17}}, {4, {3, 23}}, {5, {9, 19}}};
    for (const MapCase& c : cases) {
        std::string runs;
        bool won = false;
        for (const int levelIndex : c.levelIndices) {
            const std::optional<RunSummary> run = PlayLevel(levelIndex, c.map, "Collect");
            if (!run) continue;
            runs += "\n  " + FormatRunSummary(*run);
            if ((won = run->won)) break;
        }
        EXPECT_TRUE(won) << "map " << c.map << ":" << runs;
    }
}

TEST(AutoplayWins, AHuntIsWonByAPlayerWhoDealsDamage) {
    const std::optional<RunSummary> run = PlayLevel(4, 5, "Catch");
    ASSERT_TRUE(run.has_value());
    EXPECT_TRUE(run->won) << FormatRunSummary(*run);
}
