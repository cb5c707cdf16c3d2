// The frozen copies a speeding runner leaves behind.
#include "map/GhostDisable.h"
#include "map/SCR_Pool.h"
#include "platform/log/Log.h"
#include "runners/Runner.h"

// Takes a pooled copy of ghostPlayer, dresses it, freezes the animator on its first child and
// places it at the runner's position and rotation; without a template it logs and leaves nothing.
void Runner::LeaveGhost(int idCharacter, std::string_view clipName, float normalizedTime) {
    if (!ghostPlayer) {
        engine::Log::Info("{}: no ghost template; the boost leaves no trail", gameObject()->name());
        return;
    }
    engine::GameObject* ghost = SCR_Pool::GetFreeObject(ghostPlayer.get());
    if (auto* look = ghost->GetComponent<GhostDisable>()) look->SetCostume(idCharacter);
    engine::Transform* root = ghost->transform();
    engine::Animator* pose = root->childCount() > 0 ? root->GetChild(0)->gameObject()->GetComponent<engine::Animator>()
                                                    : nullptr;
    if (pose) {
        if (!clipName.empty()) pose->Play(clipName, 0, normalizedTime);
        // Speed 0 holds the pose just chosen, and applies even when no clip was named.
        pose->SetSpeed(0.0f);
    }
    root->SetPosition(transform()->position());
    root->SetEulerAngles(transform()->eulerAngles());
}
