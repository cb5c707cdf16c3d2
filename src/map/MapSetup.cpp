// Start of a level on this map: the map turn, the runners' marks, the hand-over to the level,
// the HUD timer and the placing of gems, traps and boosters.
#include "map/MapSetup.h"

#include "platform/log/Log.h"

void MapSetup::Start() {
    gameManager = MapHost::Current();
    if (!gameManager) {
        engine::Log::Info("MapSetup: {} starts without a GameManager; the level is not set up", gameObject()->name());
        return;
    }
    DataLevel = gameManager->LevelData();
    StartCoroutine(RotateBoxAlpha(static_cast<float>(DataLevel.RoteMap)));
    PlaceRunners();
    if (posEnemy.empty()) {
        engine::Log::Info("MapSetup: {} has no enemy spawn points; GameManager keeps its own", gameObject()->name());
    } else {
        gameManager->SetEnemySpawnPoints(posEnemy);
    }
    gameManager->StartLevelTimer(DataLevel.Time_LV);
    PlaceGems();
    StartCoroutine(PlaceTrapsAndBoosters());
    gameManager->ShareMapLists(listDiamond, listItem);
}

void MapSetup::PlaceRunners() {
    if (engine::GameObject* player = gameManager->PlayerObject(); player && posPlayer) {
        player->transform()->SetPosition(posPlayer->position());
    } else {
        engine::Log::Info("MapSetup: no player or no player start on {}; the player stays where it is",
                          gameObject()->name());
    }
    engine::GameObject* enemy = gameManager->FirstEnemy();
    if (enemy && !posEnemy.empty() && posEnemy.front()) {
        enemy->transform()->SetPosition(posEnemy.front()->position());
    } else {
        engine::Log::Info("MapSetup: no first enemy or no enemy start on {}; the enemy stays where it is",
                          gameObject()->name());
    }
}

engine::Coroutine MapSetup::RotateBoxAlpha(float alpha) {
    transform()->SetLocalEulerAngles({0, alpha, 0});
    co_await engine::WaitForSeconds(kBoxTurnDelay);
    // No turn is needed: a part at rest would get 0 and one at 30 would keep 30.
    if (alpha == 0) co_return;
    for (const auto& box : objBoxAlpha) {
        if (!box || box->transform()->childCount() == 0) {
            engine::Log::Info("MapSetup: a turning box of {} has no part to turn", gameObject()->name());
            continue;
        }
        engine::Transform* part = box->transform()->GetChild(0);
        // A part at rest turns against the map, one already turned turns on with it.
        const float yaw = part->localEulerAngles().y;
        // With alpha 90, a part at yaw 0 is set to -90 and one at yaw 30 to 120.
        tempRotate = yaw == 0 ? -alpha : yaw + alpha;
        part->SetLocalEulerAngles({0, tempRotate, 0});
    }
}
