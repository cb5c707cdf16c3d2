/*
 * Checks how the saved level is turned into an index into the level table: unchanged inside the
 * table, random from 5 up past its end, and 0 when negative. The fixture supplies a table of 12
 * records through a RemoteDataController component.
 */
#include "data/UtilsLevelData.h"
#include "data/PlayerPrefsController.h"
#include "data/RemoteDataController.h"
#include "data/TypedSettingsStore.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "run/RunServices.h"

#include <gtest/gtest.h>

#include <set>

class UtilsLevelDataMap : public ::testing::Test {
protected:
    void SetUp() override {
        auto* tables = engine::GameObject::Create("RemoteDataController")->AddComponent<RemoteDataController>();
        tables->levelData.resize(kLevels);
    }

    static constexpr int kLevels = 12;
    TypedSettingsStore store{RunOptions::Seeded(7)};  // the draws past the table are repeatable
    // Declared after the store, so it is created once the run services exist and destroyed before
    // them.
    engine::World world;
};

TEST_F(UtilsLevelDataMap, InsideTheTableIsTheSavedLevel) {
    for (int level : {0, 1, kLevels - 1}) {
        PlayerPrefsController::SetLevel(level);
        EXPECT_EQ(Utils::LevelDataMap(), level);
    }
}

TEST_F(UtilsLevelDataMap, PastTheTableDrawsAFreshRecordFromFiveOnEveryRead) {
    for (int level : {kLevels, kLevels + 40}) {
        PlayerPrefsController::SetLevel(level);
        std::set<int> drawn;
        // Enough reads under the fixed seed to meet all seven indices from 5 to 11.
        for (int read = 0; read < 200; ++read) {
            const int index = Utils::LevelDataMap();
            ASSERT_GE(index, 5);
            ASSERT_LT(index, kLevels);
            drawn.insert(index);
        }
        EXPECT_EQ(drawn.size(), static_cast<std::size_t>(kLevels - 5)) << "every replay record is reachable";
    }
}

TEST_F(UtilsLevelDataMap, ANegativeSavedLevelPlaysTheFirstLevel) {
    engine::Log::Capture log;
    // Goes through the setter, which stores -3 as given; the correction happens on reading.
    PlayerPrefsController::SetLevel(-3);
    EXPECT_EQ(Utils::LevelDataMap(), 0);
    EXPECT_TRUE(log.Contains("saved Level -3"));
}
