#pragma once
// The hit-point bar that floats over a runner: a panel holding the bar, whose fill image drives a
// coloured strip over a dark track. The runner code turns the bar to face the camera.
//
//   runner → "HpCanvas" (panel) → "HpBar" → [0] "Track", [1] "Fill" (Image + HpFillMirror)
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

struct HpBar {
    engine::GameObject* panel = nullptr;
    engine::GameObject* bar = nullptr;
    engine::Image* fill = nullptr;
};

HpBar BuildHpBar(engine::Transform* runner, const engine::Color& fillColor);
