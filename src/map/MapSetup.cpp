// Start of a level on this map: the map turn, the runners' marks, the hand-over to GameManager,
// the HUD timer and the placing of gems, traps and boosters.
#include "map/MapSetup.h"

#include "flow/GameManager.h"
#include "platform/log/Log.h"
#include "ui/UIController.h"

void MapSetup::Start() {
    gameManager = GameManager::Instance();
    // Without a GameManager, Start leaves before any coroutine begins, so the later steps use
    // gameManager without testing it again.
    if (!gameManager) {
        engine::Log::Info("MapSetup: {} starts without a GameManager; the level is not set up", gameObject()->name());
        return;
    }
    // Must come first: the turn, the HUD timer, the gems and the later trap and booster steps all
    // read this member.
    DataLevel = gameManager->DataLevel;
    StartCoroutine(RotateBoxAlpha(static_cast<float>(DataLevel.RoteMap)));
    PlaceRunners();
    if (posEnemy.empty()) {
        engine::Log::Info("MapSetup: {} has no enemy spawn points; GameManager keeps its own", gameObject()->name());
    } else {
        gameManager->posInstancEnemy = posEnemy;
    }
    StartHudTimer();
    PlaceGems();
    StartCoroutine(PlaceTrapsAndBoosters());
    // The shared pointers are handed over rather than their contents, so traps, boosters and
    // respawned pickups appended later also reach GameManager.
    gameManager->listsDiamond = listDiamond;
    gameManager->listsItem = listItem;
}

// The two runners are handled separately, so a missing player or start point does not keep the
// first enemy from being placed.
void MapSetup::PlaceRunners() {
    if (gameManager->player && posPlayer) {
        gameManager->player->transform()->SetPosition(posPlayer->position());
    } else {
        engine::Log::Info("MapSetup: no player or no player start on {}; the player stays where it is",
                          gameObject()->name());
    }
    // The empty test has to precede front(), which is undefined on an empty vector.
    const bool haveEnemy = !gameManager->enemys.empty() && gameManager->enemys.front();
    if (haveEnemy && !posEnemy.empty() && posEnemy.front()) {
        gameManager->enemys.front()->transform()->SetPosition(posEnemy.front()->position());
    } else {
        engine::Log::Info("MapSetup: no first enemy or no enemy start on {}; the enemy stays where it is",
                          gameObject()->name());
    }
}

void MapSetup::StartHudTimer() const {
    UIController* hud = UIController::Instance();
    if (!hud) {
        engine::Log::Info("MapSetup: no UIController; the level timer is not set");
        return;
    }
    hud->timePlay = static_cast<float>(DataLevel.Time_LV);
    hud->_isTime = true;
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
