// The enemy's speed boost from an energy pickup, with its ghost trail.
#include "data/PlayerPrefsController.h"
#include "platform/schedule/Coroutine.h"
#include "runners/Enemy.h"

#include <string>

namespace {

constexpr float kBoostFactor = 1.5f;
constexpr float kGhostCycleSeconds = 0.06f;
constexpr int kBoosterPercentPerStep = 100;

}  // namespace

void Enemy::RunFast() {
    speedOldGhost = speed;
    speed = kBoostFactor * speed;
    boostRoutine_ = StartCoroutine(BoostRoutine());
}

engine::Coroutine Enemy::BoostRoutine() {
    // The enemy's boost lasts one cycle until the player's own booster upgrade reaches 100 %.
    const auto limit = [this] {
        return static_cast<float>(timeGhost * (PlayerPrefsController::BoosterPlayer() / kBoosterPercentPerStep));
    };
    do {
        std::string clip;
        float normalizedTime = 0.0f;
        if (anim) {
            clip = anim->GetCurrentClipName();
            normalizedTime = anim->GetCurrentAnimatorStateInfo(0).normalizedTime;
        }
        LeaveGhost(idCharacter, clip, normalizedTime);
        co_await engine::WaitForSeconds(kGhostCycleSeconds);
        countTimeGhost += kGhostCycleSeconds;
    } while (countTimeGhost < limit());
    countTimeGhost = 0.0f;
    // The hunted enemy never leaves isBeginRun, so its boost is never taken back.
    if (!isBeginRun) speed = speedOldGhost;
}
