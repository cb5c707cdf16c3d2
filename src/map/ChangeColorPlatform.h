#pragma once
// A wall the player can be hidden behind: while the player stands in its trigger the wall draws
// with a see-through material.
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"
#include "platform/scene/Component.h"

class ChangeColorPlatform : public engine::Cloneable<ChangeColorPlatform> {
public:
    bool isChangeThis = false;  // the wall is this object, else its parent
    engine::MaterialPtr moitruongblockCuaSo;  // normal
    engine::MaterialPtr materialAlpha;        // see-through
    engine::Ref<engine::MeshRenderer> meshRenderer;  // found at start

    void Start() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
