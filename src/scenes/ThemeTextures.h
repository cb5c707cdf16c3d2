#pragma once
// The map themes: a generated wall texture, a ground colour and a sky colour per theme.
#include "platform/math/Vector.h"
#include "platform/render/Texture.h"

#include <vector>

struct MapThemes {
    std::vector<engine::TexturePtr> textures;
    std::vector<engine::Color> ground;
    std::vector<engine::Color> sky;
};

MapThemes BuildMapThemes();
