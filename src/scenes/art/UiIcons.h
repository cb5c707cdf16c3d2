#pragma once
// The game's generated icons, made on first request and shared: "gem", "key", "heart", "bolt",
// "shield", "lock", "play", "gear", "wheel", "gift" and "shop".
// Symbols (play, gear) are white, to be tinted by their image's colour.
#include "platform/render/Texture.h"
#include "platform/ui/IconPainter.h"

#include <string_view>
#include <vector>

namespace engine::UiIcons {

inline constexpr int kIconSize = 128;

// An unknown name logs and gives a magenta-and-black checker, so the gap shows on screen.
TexturePtr Get(std::string_view name);
// Adds the named icon's layers to a painter of any size (the app's launcher icons); false for an
// unknown name.
bool Paint(std::string_view name, IconPainter& painter);
std::vector<std::string_view> Names();

}  // namespace engine::UiIcons
