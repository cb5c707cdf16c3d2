#pragma once
// A see-through ghost copy of a speeding runner, taken from the pool; it goes back 0.3 s later.
// The spawner writes idCharacter only after the pool has shown the copy, so the look is applied
// again once the id differs from the one shown.
#include "data/DataCharacter.h"
#include "platform/animation/WarnOnce.h"
#include "platform/render/Renderers.h"
#include "platform/scene/Component.h"

class GhostDisable : public engine::Cloneable<GhostDisable> {
public:
    DataCharacterPtr dataCharacter;  // costume catalogue
    int idCharacter = 0;             // costume id, set by the spawner
    engine::Ref<engine::SkinnedMeshRenderer> meshRendererBase;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshCostume;
    engine::MaterialPtr materialAlphaCostume;
    engine::MaterialPtr materialAlphaBase;

    void OnEnable() override;
    void LateUpdate() override;
    // Back to the pool.
    void disable();

private:
    static constexpr float kLifetime = 0.3f;

    void ApplyLook();

    int lookCostume_ = -1;  // the costume the look was last applied for
    engine::WarnOnce warn_;
};
