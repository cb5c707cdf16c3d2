#include "scenes/feedback/ChaserCue.h"

#include "flow/GameManager.h"
#include "scenes/art/GameSounds.h"

namespace {
constexpr engine::Color kFlash{1.0f, 0.55f, 0.0f, 0.22f};
constexpr float kPulseSeconds = 0.25f;
constexpr int kPulses = 2;
}  // namespace

void ChaserCue::LateUpdate() {
    const GameManager* manager = GameManager::Instance();
    if (!manager) return;
    const std::size_t count = manager->enemys.size();
    // Only enemies added while a level runs are news; the scene's first one is there from the start.
    if (counted_ && count > lastCount_ && manager->gameState == GameState::GameStart) {
        if (flash) flash->Flash(kFlash, kPulseSeconds, kPulses);
        if (sound) sound->PlayOneShot(engine::GameClip(engine::GameSound::Warning));
    }
    lastCount_ = count;
    counted_ = true;
}
