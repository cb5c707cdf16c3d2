#pragma once
// The screens' building blocks, so every panel speaks the same look: bold white text with a dark
// outline, generated icons, round-capped pills and buttons that pop and pulse. Positions are in
// reference units (1080 × 1920) from the element's anchor.
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

class UIAnimations;
namespace engine {
class Canvas;
}

namespace ScreenKit {

// Anchors of the parent rectangle, as (x, y) fractions.
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};

namespace Colours {
inline constexpr engine::Color kGold{1.0f, 0.82f, 0.25f};
inline constexpr engine::Color kGreen{0.3f, 0.8f, 0.35f};
inline constexpr engine::Color kOrange{1.0f, 0.55f, 0.12f};
inline constexpr engine::Color kBlue{0.25f, 0.55f, 0.95f};
inline constexpr engine::Color kRed{0.92f, 0.27f, 0.3f};
inline constexpr engine::Color kPurple{0.55f, 0.35f, 0.9f};
inline constexpr engine::Color kShade{0.05f, 0.06f, 0.12f, 0.6f};
inline constexpr engine::Color kOutline{0.05f, 0.05f, 0.1f, 0.85f};
}  // namespace Colours

// A screen's own canvas, drawn in `sortingOrder` among the others.
engine::Canvas* OwnCanvas(const std::string& name, int sortingOrder);
// Deactivates `object` as it is built; for parts a screen shows later.
engine::GameObject* Hidden(engine::GameObject* object);

// A UI object of `size` whose pivot sits at `position` from `anchor` of its parent.
engine::GameObject* Element(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                            engine::Vector2 anchor = kCentre, engine::Vector2 position = {});
// Fills its parent.
engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent);

// Bold text with an outline; not a pointer target.
engine::Text* Label(engine::GameObject* element, const std::string& text, float fontSize,
                    engine::Color color = engine::Color::white());
// A picture (or a plain colour without a sprite); not a pointer target.
engine::Image* Picture(engine::GameObject* element, engine::TexturePtr sprite,
                       engine::Color color = engine::Color::white());
// The hidden dark cover "PanelLoad" over a screen, which takes its taps while the next scene loads.
engine::GameObject* LoadCover(engine::Transform* screen);
// A rounded bar: a plain middle with round caps of the bar's height, in `color`.
void Pill(engine::GameObject* element, engine::Color color);

// A round-capped button with an icon on its left and a caption. Its face (the first child) has a
// UIAnimations for its pulse, so a pop-in added to the button's own object never cuts it short.
struct PillButton {
    engine::Button* button = nullptr;
    UIAnimations* pulse = nullptr;  // on its face
    engine::Text* caption = nullptr;
};
PillButton MakePillButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                          engine::Vector2 anchor, engine::Vector2 position, engine::Color color,
                          const std::string& icon, const std::string& caption);

// A UIAnimations with the screens' pop timing.
UIAnimations* AddMotion(engine::GameObject* element);

}  // namespace ScreenKit
