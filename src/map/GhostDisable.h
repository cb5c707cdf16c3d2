#pragma once
// A see-through ghost copy of a speeding runner, taken from the pool; it goes back 0.3 s later.
// The spawner can only dress the copy after the pool has shown it: it calls SetCostume, which
// applies the look at once, so even a copy made mid-frame (whose LateUpdate first runs a frame
// later) is never drawn in another costume. An id written directly is applied in LateUpdate.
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

    void SetCostume(int id);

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
