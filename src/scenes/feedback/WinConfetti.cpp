/*
 * Polls the game state each frame and acts only on the step into GameWin, found by comparing the
 * state with the previous frame's answer in won_.
 */
#include "scenes/feedback/WinConfetti.h"

#include "flow/GameManager.h"
#include "runners/PlayerController.h"
#include "scenes/art/GameSounds.h"

namespace {
constexpr float kAbovePlayer = 0.5f;
}  // namespace

void WinConfetti::LateUpdate() {
    const GameManager* manager = GameManager::Instance();
    const bool won = manager && manager->gameState == GameState::GameWin;
    if (won && !won_) {
        const PlayerController* player = PlayerController::Instance;
        // Without a player the burst goes off just above the world origin.
        const engine::Vector3 at =
            (player ? player->transform()->position() : engine::Vector3::zero()) + engine::Vector3::up() * kAbovePlayer;
        for (const auto& system : confetti) {
            if (!system) continue;
            system->transform()->SetPosition(at);
            system->Play();
        }
        if (sound) sound->PlayOneShot(engine::GameClip(engine::GameSound::Win));
    }
    // Updated on every frame, so leaving GameWin re-arms the effect for the next win.
    won_ = won;
}
