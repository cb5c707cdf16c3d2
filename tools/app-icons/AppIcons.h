#pragma once
// The game's launcher icons (the browser's home-screen and tab pictures), painted with the same
// procedural painters as the in-game icons: the gem on a ringed dark tile.
#include "platform/render/PixelImage.h"

namespace AppIcons {

enum class Shape {
    Rounded,   // a rounded tile on a clear ground: launchers show it as it is
    Maskable,  // full bleed, the picture inside the centre circle that every launcher mask keeps
};

engine::PixelImage Paint(int size, Shape shape);

}  // namespace AppIcons
