// The bot plays the shipped game scene headless, from the loading scene to the level's end, and
// wins a level of the default table on every map.
#include "bot/Autoplay.h"
#include "data/PlayerPrefsController.h"
#include "data/RemoteDataController.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/GameScenes.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Loading scene, menu, start sequence, the longest level time, end screen, with room to spare.
constexpr int kFrameLimit = static_cast<int>(150.0f / kFrameSeconds);

struct LevelCase {
    int map;
    int levelIndex;  // a record of the default level table on that map
    unsigned seed;
};

// A store that has been through the first run, saved at `levelIndex`.
std::unique_ptr<SettingsStore> ProgressAtLevel(int levelIndex) {
    auto store = MakeMemorySettingsStore();
    PlayerPrefs::Use(store.get());
    PlayerPrefsController::setFirtApp(1);
    PlayerPrefsController::SetLevel(levelIndex);
    PlayerPrefsController::SetHPPlayer(150);
    return store;
}

// Plays one autoplayed run of the saved level; nothing when it did not end in time.
std::optional<RunSummary> PlayOneRun(unsigned seed) {
    Random::Seed(seed);
    Input::Reset();
    Application::ResetQuit();
    RemoteConfig::Instance().Reset();
    std::optional<RunSummary> result;
    {
        World world;
        StartGame(world);
        const AutoplayDirector* director = StartAutoplay(1, {});
        for (int frame = 0; frame < kFrameLimit && director->runs().empty(); ++frame) world.Frame(kFrameSeconds);
        if (!director->runs().empty()) result = director->runs().front();
        EXPECT_TRUE(Application::QuitRequested()) << "the last wanted run asks the app to quit";
    }
    Application::ResetQuit();
    Input::Reset();
    return result;
}

}  // namespace

TEST(AutoplayWins, EveryShippedMapIsWonWithTheGivenSeed) {
    const LevelCase cases[] = {{1, 0, 1}, {2, 1, 1}, {3, 2, 1}, {4, 3, 1}, {5, 9, 1}};
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << ", level index " << c.levelIndex);
        auto store = ProgressAtLevel(c.levelIndex);
        const std::optional<RunSummary> run = PlayOneRun(c.seed);
        ASSERT_TRUE(run.has_value()) << "the run was never recorded";
        EXPECT_EQ(run->map, c.map) << "the level table changed: pick a level on this map";
        EXPECT_EQ(run->savedLevel, c.levelIndex);
        EXPECT_TRUE(run->won) << FormatRunSummary(*run);
        PlayerPrefs::Use(nullptr);
    }
}
