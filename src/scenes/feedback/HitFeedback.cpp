/*
 * Compares the player's hit points with the last value seen and sets off flash, shake and sound
 * together when they have dropped.
 */
#include "scenes/feedback/HitFeedback.h"

#include "runners/PlayerController.h"
#include "scenes/art/GameSounds.h"

namespace {
constexpr engine::Color kFlash{0.9f, 0.05f, 0.05f, 0.35f};
constexpr float kFlashSeconds = 0.3f;
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeAmplitude = 0.06f;
}  // namespace

void HitFeedback::LateUpdate() {
    const PlayerController* player = PlayerController::Instance;
    if (!player) return;
    const int hp = player->HpPlayer;
    // Healing only updates the stored value; a fall from 3 to 1 between two checks is one blow.
    if (lastHp_ >= 0 && hp < lastHp_) {
        if (flash) flash->Flash(kFlash, kFlashSeconds);
        if (shake) shake->Shake(kShakeSeconds, kShakeAmplitude);
        if (sound) sound->PlayOneShot(engine::GameClip(engine::GameSound::Hit));
    }
    lastHp_ = hp;
}
