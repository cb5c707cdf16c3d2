/*
 * Drives a whole level for the flow tests by stepping the world until a condition holds or a time
 * limit passes. Saved progress has to be written first, then OpenLevel brings up the game scene,
 * then StartRun takes it from the menu into play. The accessors read the live singletons, so they
 * work only once OpenLevel has succeeded.
 */
#include "scenes/LevelFlowScene.h"

#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "platform/physics/Collider.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "ui/UIController.h"

#include <algorithm>

namespace {

constexpr int kLoadingScene = 0;
constexpr int kGameScene = 1;
// The loading scene waits 3 s before the hand-over; the start sequence takes about 4.6 s.
constexpr float kHandOverSeconds = 5.0f;
constexpr float kStartSequenceSeconds = 6.0f;
constexpr unsigned kSeed = 7;
constexpr float kFrame = 1 / 60.0f;

}  // namespace

std::filesystem::path FlowMapsDir() { return std::filesystem::path(VAULTER_FIXTURE_DIR) / "maps" / "flow"; }

// The analytics member is already built when this body runs, so the sink is in place before any
// scene loads.
LevelFlowScene::LevelFlowScene() : SceneTest(RunOptions::Seeded(kSeed), kFrame) { services.AddAnalyticsSink(analytics); }

void LevelFlowScene::SaveLevel(int levelIndex) {
    PlayerPrefsController::setFirtApp(1);
    PlayerPrefsController::SetLevel(levelIndex);
    PlayerprefSave::UnlockCostume(0);
}

// A failed ASSERT returns from this function only, so callers must check for a fatal failure
// before going on.
void LevelFlowScene::OpenLevel() {
    const std::filesystem::path maps = FlowMapsDir();
    world.scenes().Register(kLoadingScene, BuildLoadingScene);
    // Captures the path by value because the world keeps this builder after the local variable is
    // gone.
    world.scenes().Register(kGameScene, [maps] { BuildGameScene(maps); });
    world.scenes().LoadScene(kLoadingScene);
    ASSERT_TRUE(RunUntil(kHandOverSeconds, [] { return GameManager::Instance() != nullptr; }))
        << "the loading scene never opened the game scene";
}

// Needs the level still waiting on the menu; a second call during a run fails at the first check.
void LevelFlowScene::StartRun() {
    ASSERT_EQ(manager().gameState, GameState::GameReady);
    UIController::Instance()->GameStart();
    ASSERT_TRUE(RunUntil(kStartSequenceSeconds, [this] { return manager().gameState == GameState::GameStart; }))
        << "play was pressed but the run never began";
}

GameManager& LevelFlowScene::manager() const { return *GameManager::Instance(); }

PlayerController& LevelFlowScene::player() const { return *PlayerController::Instance; }

Enemy& LevelFlowScene::firstEnemy() const { return *manager().enemys.front()->GetComponent<Enemy>(); }

// Finds the group under the active map, then the part under the group. If either or the collider
// is missing, the test is marked failed but carries on with empty bounds, so later checks may fail
// too.
engine::Bounds LevelFlowScene::MapPart(std::string_view group, std::string_view name) const {
    const engine::Transform* parts = manager().getMapLevel()->transform()->Find(group);
    const engine::Transform* part = parts ? parts->Find(name) : nullptr;
    const engine::Collider* collider = part ? part->gameObject()->GetComponent<engine::Collider>() : nullptr;
    EXPECT_NE(collider, nullptr) << group << "/" << name << " is not on the active map";
    return collider ? collider->bounds() : engine::Bounds{};
}

std::string LevelFlowScene::AnimState(const Runner& runner) {
    return runner.anim->GetCurrentAnimatorStateInfo(0).name;
}

int LevelFlowScene::EventCount(std::string_view name) const {
    const auto& events = analytics->Events();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
}
