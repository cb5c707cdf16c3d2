#pragma once
// The map themes: a generated wall texture, a ground colour and a sky colour per theme. The
// textures are drawn once and shared by every load; theming points materials at them and never
// changes their pixels.
#include "platform/math/Vector.h"
#include "platform/render/Texture.h"

#include <vector>

struct MapThemes {
    std::vector<engine::TexturePtr> textures;
    std::vector<engine::Color> ground;
    std::vector<engine::Color> sky;
};

MapThemes BuildMapThemes();
