#pragma once
// Tweens of UI values, alongside the Transform tweens: each starts from the value the widget has
// when the tween begins (after its delay) and stops silently when the widget is gone.
#include "platform/tween/TweenSystem.h"

namespace engine {

class Graphic;
class Image;
class Outline;

namespace Tweens {
TweenSystem::Builder Fill(Image* image, float toAmount, float duration);
TweenSystem::Builder GraphicColor(Graphic* graphic, const Color& to, float duration);
// The graphic's alpha alone.
TweenSystem::Builder Fade(Graphic* graphic, float toAlpha, float duration);
TweenSystem::Builder OutlineColor(Outline* outline, const Color& to, float duration);
}  // namespace Tweens

}  // namespace engine
