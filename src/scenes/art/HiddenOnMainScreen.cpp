/*
 * Enables the object's mesh renderer in every game state except GameReady, and also when there is
 * no GameManager instance.
 */
#include "scenes/art/HiddenOnMainScreen.h"

#include "flow/GameManager.h"
#include "platform/render/Renderers.h"

namespace Art {

void HiddenOnMainScreen::Follow() {
    auto* look = GetComponent<engine::MeshRenderer>();
    if (!look) return;
    const GameManager* manager = GameManager::Instance();
    look->SetEnabled(!manager || manager->gameState != GameState::GameReady);
}

}  // namespace Art
