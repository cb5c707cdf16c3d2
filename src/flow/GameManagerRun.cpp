// The run state machine: ready, start, win, loss and continue; and what the layers below ask of the HUD.
#include "core/Utils.h"
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "flow/GameManager.h"
#include "flow/LevelHud.h"
#include "platform/log/Log.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "services/SendEventAnalytics.h"

namespace {

constexpr float kEndScreenDelaySeconds = 2.0f;

constexpr std::string_view kEnemyTag = "enermy";

// Whole seconds left on the level timer.
int SecondsLeft() {
    // The fraction is cut off, not rounded: 12.9 seconds left is reported as 12. Without a HUD the
    // result is 0, the same as a timer that has run out.
    const LevelHud* ui = LevelHud::Current();
    return ui ? static_cast<int>(ui->SecondsLeft()) : 0;
}

}  // namespace

void GameManager::GameReady() {
    engine::Log::Info("Manager GameReady ");
    // A repeated call must not restart the HUD's start sequence.
    if (gameState == GameState::GameReady) return;
    // Set before the HUD is called, because its sequence ends in GameStart, which refuses any
    // state but GameReady.
    gameState = GameState::GameReady;
    if (LevelHud* ui = LevelHud::Current()) ui->GameStart();
}

void GameManager::GameStart() {
    if (gameState != GameState::GameReady) return;
    engine::Log::Info("Manager GameStart ==>");
    // Cleared for the new run, since GameOver takes its reason from it and LoadGameContinue uses
    // it to decide on places.
    timeUp = false;
    gameState = GameState::GameStart;
    Utils::DiamondGameplay = 0;
    // Roles are set before the runners are started below, so they start with the right one.
    setChase();
    if (playerController) playerController->StartPlayGame();
    if (!_isTest) {
        ForEachEnemy([](Enemy& enemy) {
            enemy._isLive = true;
            enemy.EnemyBeginStart();
        });
    }
    DelayLoadUIGamePlay();
    LoadInterstitial();
    SendEventAnalytics::SendEvent_game_start(PlayerprefSave::CurrentCostume(), PlayerPrefsController::Level(),
                                             DataLevel.Map, DataLevel.Mission_Enemy,
                                             PlayerPrefsController::LevelHitpoint(),
                                             PlayerPrefsController::LevelBooster(), PlayerPrefsController::DamagePlayer());
}

// Player and enemies always get opposite roles: with isMapChase true the player chases and the
// enemies flee. loadIsChase comes after the flag on each runner.
void GameManager::setChase() {
    if (playerController) {
        playerController->_isChase = isMapChase;
        playerController->loadIsChase();
    }
    ForEachEnemy([this](Enemy& enemy) {
        enemy._isChase = !isMapChase;
        enemy.loadIsChase();
    });
}

// Despite its name this runs at once, within GameStart. The arrows are built from the active map's
// gem list, so the map must be chosen and set up by then.
void GameManager::DelayLoadUIGamePlay() {
    if (playerController) {
        playerController->_isLive = true;
        playerController->loadUiHP();
        const engine::GameObject* map = getMapLevel();
        const MapSetup* mapSetup = map ? map->GetComponent<MapSetup>() : nullptr;
        if (mapSetup) {
            playerController->creatArrow(*mapSetup->listDiamond);
        } else {
            engine::Log::Info("GameManager: the active map has no MapSetup; no pointer arrows");
        }
    }
    // Loads an enemy's health display when that enemy is the hunted runner; the player's was
    // loaded above.
    if (objectIsRunner && objectIsRunner->CompareTag(kEnemyTag)) {
        if (Enemy* hunted = objectIsRunner->GetComponent<Enemy>()) hunted->loadUiHP();
    }
}

// Only a level in play ends: a blow, a blast or a fall that lands after the other ending (on its
// screen, in the key chest) must neither report nor show a second result.
void GameManager::GameWin() {
    if (gameState != GameState::GameStart) return;
    SendRunEvent("game_win");
    engine::Log::Info("GameWin");
    // Changed before the animations and the delayed screen, so a further GameWin or GameOver
    // during the two-second wait stops at its guard.
    gameState = GameState::GameWin;
    if (playerController) playerController->disableArrow(false);
    PlayAnimWin();
    SetDeadZonePlayer(kEndDeadZone);
    Invoke(&GameManager::ShowGameWin, kEndScreenDelaySeconds);
}

void GameManager::GameOver() {
    if (gameState != GameState::GameStart) return;
    // A loss counts as a time-out when timeUp is set, otherwise as a loss of health. Giving a
    // reason also makes SendRunEvent choose the lose event over the plain state event.
    SendRunEvent("game_lose", timeUp ? "time_up" : "unbloody");
    engine::Log::Info("GameOver");
    gameState = GameState::GameOver;
    if (playerController) playerController->disableArrow(false);
    PlayAnimLose();
    SetDeadZonePlayer(kEndDeadZone);
    Invoke(&GameManager::ShowGameOver, kEndScreenDelaySeconds);
}

void GameManager::GameContinue() {
    // A continue follows a loss and nothing else; a won level cannot be reopened.
    if (gameState != GameState::GameOver) return;
    SendRunEvent("game_continue");
    engine::Log::Info("GameContinue");
    // Back in play, so GameWin and GameOver can act again, and the calls below undo what the loss
    // changed: arrows, dead zone, timer and runners.
    gameState = GameState::GameStart;
    if (playerController) playerController->disableArrow(true);
    SetDeadZonePlayer(kPlayDeadZone);
    LoadGameContinue();
}

void GameManager::PlayAnimWin() {
    if (playerController) playerController->playAnimWin();
    ForEachEnemy([](Enemy& enemy) {
        // Both flags are cleared before the animation starts, so the enemy no longer counts as
        // live or moving while it plays.
        enemy._isLive = false;
        enemy._isMove = false;
        enemy.playAnimDie();
    });
}

void GameManager::PlayAnimLose() {
    if (playerController) playerController->playAnimDie();
    ForEachEnemy([](Enemy& enemy) {
        enemy._isLive = false;
        enemy._isMove = false;
        enemy.playAnimWin();
    });
}

void GameManager::LoadGameContinue() {
    // The whole level time is given back, not what was left at the loss: with Time_LV at 60, a
    // player who lost at 20 continues with 60.
    if (LevelHud* ui = LevelHud::Current()) ui->SetTimeLeft(static_cast<float>(DataLevel.Time_LV));
    // After a time-out in a "Catch" level the fleeing enemies keep their places.
    const bool keepPlaces = timeUp && isMapChase;
    for (size_t i = 0; i < enemys.size(); ++i) {
        Enemy* enemy = enemys[i] ? enemys[i]->GetComponent<Enemy>() : nullptr;
        if (!enemy) continue;
        if (!keepPlaces) {
            // The place follows the position in enemys: entry 0 goes to point 0, entry 1 to point
            // 1, and past the last point SpawnPoint gives point 0. Without any point the enemy
            // stays where it is but still continues.
            if (const engine::Transform* point = SpawnPoint(static_cast<int>(i))) {
                enemy->transform()->SetPosition(point->position());
            }
        }
        enemy->Continue();
    }
    if (playerController) playerController->Continue();
}

// DiamondGameplay is zeroed in GameStart but not on a continue, so the count sent covers the whole
// attempt, including play before a loss.
void GameManager::SendRunEvent(std::string_view eventName, std::string_view loseReason) const {
    const int costume = PlayerprefSave::CurrentCostume();
    const int level = PlayerPrefsController::Level();
    if (loseReason.empty()) {
        SendEventAnalytics::SendEvent_game_state(eventName, costume, level, DataLevel.Map, DataLevel.Mission_Enemy,
                                                 Utils::DiamondGameplay, SecondsLeft());
    } else {
        SendEventAnalytics::SendEvent_game_lose(eventName, costume, level, DataLevel.Map, DataLevel.Mission_Enemy,
                                                Utils::DiamondGameplay, SecondsLeft(), loseReason);
    }
}

// Sets the time and starts the timer running, whereas the SetTimeLeft used on a continue leaves
// the timer's state alone.
void GameManager::StartLevelTimer(int seconds) {
    LevelHud* ui = LevelHud::Current();
    if (!ui) {
        engine::Log::Info("GameManager: no UIController; the level timer is not set");
        return;
    }
    ui->StartTimer(static_cast<float>(seconds));
}

void GameManager::StarFly(const engine::Vector3& worldPosition) {
    if (LevelHud* ui = LevelHud::Current()) ui->StarFly(worldPosition);
}
