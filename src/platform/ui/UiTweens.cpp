/*
 * Builds tweens that write one member of a UI component. Each public function picks the member and
 * the interpolation, and FieldTo supplies the two callbacks: one records the starting value, the
 * other writes the blend for each t.
 */
#include "platform/ui/UiTweens.h"

#include "platform/math/Mathf.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"

#include <memory>

namespace engine::Tweens {

namespace {
// Animates `field` of `target` from its value when the tween begins to `to`.
template <typename T, typename V, typename Lerp>
TweenSystem::Builder FieldTo(T* target, V T::*field, V to, float duration, Lerp lerp) {
    Ref<T> ref(target);
    // Shared because the begin callback fills it and the step callback reads it. Starting at 0.2
    // towards 1.0, t = 0.5 writes 0.6.
    auto from = std::make_shared<V>();
    return World::Current().tweens().Add(
        target, duration, [ref, field, from] { *from = (*ref).*field; },
        [ref, field, from, to, lerp](float t) { (*ref).*field = lerp(*from, to, t); });
}

Color LerpColor(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }
}  // namespace

TweenSystem::Builder Fill(Image* image, float toAmount, float duration) {
    return FieldTo(image, &Image::fillAmount, toAmount, duration, Mathf::LerpUnclamped);
}

TweenSystem::Builder GraphicColor(Graphic* graphic, const Color& to, float duration) {
    return FieldTo(graphic, &Graphic::color, to, duration, LerpColor);
}

TweenSystem::Builder Fade(Graphic* graphic, float toAlpha, float duration) {
    // The Color{} end value is ignored: red, green and blue are written back from the starting
    // colour, and only alpha is interpolated.
    return FieldTo(graphic, &Graphic::color, Color{}, duration, [toAlpha](const Color& from, const Color&, float t) {
        return Color{from.r, from.g, from.b, Mathf::LerpUnclamped(from.a, toAlpha, t)};
    });
}

TweenSystem::Builder OutlineColor(Outline* outline, const Color& to, float duration) {
    return FieldTo(outline, &Outline::effectColor, to, duration, LerpColor);
}

}  // namespace engine::Tweens
