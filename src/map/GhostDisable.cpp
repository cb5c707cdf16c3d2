/*
 * Dresses a pooled ghost in a costume and switches it off after a fixed time. Enabling applies the
 * current id and starts the timer; SetCostume() and LateUpdate() bring later id changes to
 * ApplyLook().
 */
#include "map/GhostDisable.h"

#include "platform/scene/GameObject.h"

void GhostDisable::OnEnable() {
    ApplyLook();
    Invoke(&GhostDisable::disable, kLifetime);
}

void GhostDisable::SetCostume(int id) {
    idCharacter = id;
    ApplyLook();
}

void GhostDisable::LateUpdate() {
    if (idCharacter != lookCostume_) ApplyLook();
}

void GhostDisable::ApplyLook() {
    // Noted before the checks, so a bad id is tried once and not again by LateUpdate() each frame.
    lookCostume_ = idCharacter;
    if (!dataCharacter) return;
    const auto& costumes = dataCharacter->characters;
    if (idCharacter < 0 || idCharacter >= static_cast<int>(costumes.size())) {
        warn_("GhostDisable: no costume {} among {}; the ghost keeps its look", idCharacter, costumes.size());
        return;
    }
    const Character& costume = costumes[static_cast<size_t>(idCharacter)];
    // Only the texture is borrowed; the see-through material stays.
    if (materialAlphaCostume && costume.material) materialAlphaCostume->mainTexture = costume.material->mainTexture;
    if (skinnedMeshCostume) {
        skinnedMeshCostume->sharedMesh = costume.mesh_skin;
        skinnedMeshCostume->material = materialAlphaCostume;
    }
    if (meshRendererBase) meshRendererBase->material = materialAlphaBase;
}

void GhostDisable::disable() {
    // Undoes any offset of the first child before the next reuse.
    if (transform()->childCount() > 0) transform()->GetChild(0)->SetLocalPosition(engine::Vector3::zero());
    gameObject()->SetActive(false);
}
