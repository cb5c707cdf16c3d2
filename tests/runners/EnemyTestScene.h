#pragma once
// The runner test level set up for enemy tests: a player that stays where it is put (it only
// receives hits and stands in as the one to flee from), and one enemy in the chasing or the
// hunted role.
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "runners/RunnerTestScene.h"

class EnemyTestScene : public RunnerTestScene {
protected:
    // Builds the player at `playerFeet` and the scene's enemy at `enemyFeet`; call Begin() next,
    // or Create() first to add pickups. `hunted` makes the level a "Catch" level.
    Enemy& PlaceRunners(const engine::Vector3& enemyFeet, const engine::Vector3& playerFeet, bool hunted) {
        if (hunted) level.Mission_Enemy = "Catch";
        PlayerController& still = MakePlayer(playerFeet);
        still.speedDefault = 0.0f;
        still.speedPursuer = 0.0f;
        return MakeEnemy(enemyFeet);
    }

    // Create(), one frame as the menu would run, then GameManager.GameStart: the enemies have had
    // their Start before play begins, as in the game.
    GameManager& Begin() {
        Create();
        Frames(1);
        manager->GameStart();
        return *manager;
    }

    // Runs the chaser's start ramp to its end.
    void RunUntilRamped(const Enemy& enemy) {
        for (int frame = 0; enemy.isBeginRun && frame < 1000; ++frame) Frames(1);
        ASSERT_FALSE(enemy.isBeginRun) << "the start ramp did not end";
    }

    // A stand-in for the runner the chasers steer at.
    engine::Transform* PutRunner(const engine::Vector3& at, const std::string& tag) {
        engine::GameObject* runner = engine::GameObject::Create("Runner");
        runner->SetTag(tag);
        runner->transform()->SetPosition(at);
        manager->objectIsRunner = runner->transform();
        return runner->transform();
    }

    static float Yaw(const Enemy& enemy) { return enemy.transform()->eulerAngles().y; }
};
