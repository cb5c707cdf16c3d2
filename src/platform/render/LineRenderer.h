#pragma once
// A line through points (the laser beam), drawn as a strip that faces the camera. Disabling the
// component hides it.
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <vector>

namespace engine {

class LineRenderer : public Cloneable<LineRenderer> {
public:
    std::vector<Vector3> positions;  // world space
    float startWidth = 0.01f;
    float endWidth = 0.01f;
    Color color = Color::white();
    MaterialPtr material;  // optional: tints by its colour, textures along the line

    void SetPosition(int index, const Vector3& p) {
        if (index >= 0 && index < static_cast<int>(positions.size())) positions[static_cast<size_t>(index)] = p;
    }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
