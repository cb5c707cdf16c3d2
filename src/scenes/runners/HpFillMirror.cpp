#include "scenes/runners/HpFillMirror.h"

#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace {
// A strip scaled to nothing would draw as a degenerate box; it is switched off instead.
constexpr float kEmpty = 0.001f;
}  // namespace

void HpFillMirror::LateUpdate() {
    if (!source) return;
    const float fill = std::clamp(source->fillAmount, 0.0f, 1.0f);
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(fill > kEmpty);
    engine::Transform* strip = transform();
    engine::Vector3 scale = strip->localScale();
    engine::Vector3 position = strip->localPosition();
    scale.x = fullWidth * std::max(fill, kEmpty);
    position.x = (fill - 1.0f) * fullWidth * 0.5f;
    strip->SetLocalScale(scale);
    strip->SetLocalPosition(position);
}
