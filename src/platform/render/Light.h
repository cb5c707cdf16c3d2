#pragma once
// The scene's directional light: it shines along its transform's forward.
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };

class Light : public Cloneable<Light> {
public:
    Color color = Color::white();
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::Hard;  // the renderer draws Soft as Hard

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
