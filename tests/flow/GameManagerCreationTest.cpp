/*
 * Runs the GameManager's creation sequence on a scene built in code and checks what it leaves in
 * the saved values, the active map, the player's look and the roles. Each test first arranges
 * saved progress and the scene inputs, then calls Create(), which reads them; a change made later
 * would miss the creation step. Cases with bad data also capture the log, starting before Create()
 * so that its lines are caught.
 */
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "flow/FlowScene.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Time.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"

#include <algorithm>
#include <ostream>

using engine::PlayerPrefs;

namespace {

class GameManagerCreation : public FlowScene {
protected:
    // Returns one flag per map, so a comparison shows both that the right map is on and that the
    // others are off.
    std::vector<bool> ActiveMaps() const {
        std::vector<bool> active;
        for (const engine::GameObject* map : maps) active.push_back(map->activeSelf());
        return active;
    }
    // Uses at(), so an id outside the catalogue throws instead of reading past the end.
    const Character& Costume(int id) const { return costumes->characters.at(static_cast<size_t>(id)); }
    const engine::SkinnedMeshRenderer& Skin() const { return *manager->skinnedMeshPlayer; }
};

}  // namespace

TEST_F(GameManagerCreation, AFreshInstallIsWipedAndSeededThenPlaysTheFirstLevel) {
    // "firtRunapp" is not saved, so this counts as a first run despite the other keys. The old
    // level 9 must not survive.
    PlayerPrefs::SetInt("Level", 9);  // left over from a store wiped from outside
    PlayerPrefs::SetInt("LevelDamage", 3);
    // A stopped clock, so the expected 1 below shows that creation resets it.
    engine::Time::timeScale = 0.0f;

    GameManager& gm = Create();

    EXPECT_EQ(PlayerPrefs::GetInt("firtRunapp"), 1);
    EXPECT_EQ(PlayerPrefsController::Level(), 0);
    EXPECT_EQ(PlayerPrefsController::Diamond(), 100);
    EXPECT_EQ(PlayerPrefsController::HPPlayer(), 150);
    EXPECT_TRUE(PlayerprefSave::CheckUnlockCostume(0));
    EXPECT_EQ(PlayerprefSave::CurrentCostume(), 0);
    EXPECT_EQ(PlayerprefSave::TimeSpin(), 300);
    EXPECT_TRUE(PlayerPrefs::HasKey("TimeStartSpin"));
    EXPECT_EQ(PlayerprefSave::TimeStartSpin(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("LevelDamage")) << "every old key is deleted";
    EXPECT_EQ(engine::Time::timeScale, 1.0f);

    EXPECT_EQ(gm.DataLevel.Level, 0);
    EXPECT_EQ(gm.idmap, 0);
    EXPECT_EQ(ActiveMaps(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(gm.playerController.get(), gm.player->GetComponent<PlayerController>());
    EXPECT_TRUE(gm.baseCharacter->activeSelf());
    EXPECT_EQ(Skin().sharedMesh, Costume(0).mesh_skin);
    EXPECT_EQ(Skin().material, Costume(0).material);
}

TEST_F(GameManagerCreation, ASecondLaunchKeepsProgressAndShowsTheSavedLevelMapAndCostume) {
    // Record 4 has map 1 + 4 % 3 = 2, and idmap counts from zero, hence 1 below.
    SaveLaunchedProgress(4, 7);
    PlayerPrefs::SetInt("LevelDamage", 3);

    GameManager& gm = Create();

    EXPECT_EQ(PlayerPrefsController::Level(), 4);
    EXPECT_EQ(PlayerPrefsController::Diamond(), 40);
    EXPECT_EQ(PlayerPrefsController::LevelDamage(), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("TimeSpin")) << "the first-run block did not run again";
    EXPECT_EQ(gm.DataLevel.Level, 4);
    EXPECT_EQ(gm.idmap, 1);  // record 4 plays map 2
    EXPECT_EQ(ActiveMaps(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(gm.getMapLevel(), maps[1]);
    EXPECT_FALSE(gm.baseCharacter->activeSelf()) << "costumes from 6 on hide the base body";
    EXPECT_EQ(Skin().sharedMesh, Costume(7).mesh_skin);
    EXPECT_EQ(Skin().material, Costume(7).material);
}

TEST_F(GameManagerCreation, ASavedLevelPastTheTablePlaysARecordFromFiveOn) {
    // The table has 8 records, so saved level 8 is the first one past the end and the record must
    // be 5, 6 or 7.
    SaveLaunchedProgress(static_cast<int>(levels.size()), 0);
    GameManager& gm = Create();
    EXPECT_GE(gm.DataLevel.Level, 5);
    EXPECT_LT(gm.DataLevel.Level, static_cast<int>(levels.size()));
}

TEST_F(GameManagerCreation, OneThemeColoursTexturesGroundAndSky) {
    GameManager& gm = Create();
    const auto& textures = gm.textureMap;
    // The test does not choose the theme. It finds the index from the map texture, then expects
    // the other three colours and textures to come from that same index.
    const auto picked = std::find(textures.begin(), textures.end(), gm.materialMap->mainTexture);
    ASSERT_NE(picked, textures.end());
    const auto theme = static_cast<size_t>(picked - textures.begin());
    EXPECT_EQ(gm.materialAlpha->mainTexture, textures[theme]);
    EXPECT_EQ(gm.materialGround->color, gm.colorsGround[theme]);
    EXPECT_EQ(mainCamera->backgroundColor, gm.colorsCamera[theme]);
}

TEST_F(GameManagerCreation, AMapOrCostumeOutsideTheSceneDataIsLoggedAndTheFirstIsShown) {
    // The scene has three maps and eight costumes, so map 9 and costume 12 both lie outside its
    // data.
    levels[0].Map = 9;
    SaveLaunchedProgress(0, 12);
    engine::Log::Capture log;

    GameManager& gm = Create();

    EXPECT_TRUE(log.Contains("Map 9 names no map object"));
    EXPECT_EQ(gm.idmap, 0);
    EXPECT_EQ(ActiveMaps(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(log.Contains("costume 12 is not in the catalogue"));
    EXPECT_EQ(PlayerprefSave::CurrentCostume(), 12) << "the saved choice is kept";
    // The base body follows the costume shown, 0, and not the saved id 12, which would have hidden
    // it.
    EXPECT_TRUE(gm.baseCharacter->activeSelf());
    EXPECT_EQ(Skin().sharedMesh, Costume(0).mesh_skin);
}

TEST_F(GameManagerCreation, AnEmptyLevelTableIsLoggedAndTheRunStillStarts) {
    levels.clear();
    engine::Log::Capture log;
    GameManager& gm = Create();
    EXPECT_TRUE(log.Contains("no level table"));
    EXPECT_EQ(gm.getMapLevel(), maps[0]);
    // Creation alone would not prove enough, as starting the run must also work with no level
    // record.
    gm.GameStart();
    EXPECT_EQ(gm.gameState, GameState::GameStart);
}

namespace {

struct MissionCase {
    const char* missionEnemy;
    bool isCatch;
};
// Lets the test framework print the mission text as the parameter; the quotes make blanks and the
// empty string visible.
std::ostream& operator<<(std::ostream& out, const MissionCase& c) { return out << '"' << c.missionEnemy << '"'; }

// FlowScene is already a fixture, so only the parameter interface is added.
class GameManagerMission : public FlowScene, public ::testing::WithParamInterface<MissionCase> {};

}  // namespace

TEST_P(GameManagerMission, OnlyTheTrimmedExactWordCatchTurnsTheRoles) {
    levels[0].Mission_Enemy = GetParam().missionEnemy;
    GameManager& gm = Create();
    EXPECT_EQ(gm.isMapChase, GetParam().isCatch);

    // The chase flags are checked after the start, while isMapChase is already settled by
    // creation. The player and the enemy must end with opposite flags.
    gm.GameStart();
    EXPECT_EQ(gm.playerController->_isChase, GetParam().isCatch);
    EXPECT_EQ(SceneEnemy()._isChase, !GetParam().isCatch);
}

// "catch" rules out ignoring case and "Catcher" rules out a prefix match, while the padded case
// shows that spaces and tabs are removed from both ends.
INSTANTIATE_TEST_SUITE_P(GameManagerMissions, GameManagerMission,
                         ::testing::Values(MissionCase{"Catch", true}, MissionCase{"  Catch\t ", true},
                                           MissionCase{"catch", false}, MissionCase{"Catcher", false},
                                           MissionCase{"", false}));
