#pragma once
// A costume the key chest's best box may hold.
#include "platform/render/Texture.h"

struct ListIconUnlock {
    int id = 0;  // position in the costume catalogue
    engine::TexturePtr icon;
};
