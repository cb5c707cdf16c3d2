#pragma once
// A shop entry record kept for the data format; the shop reads ShopData and the catalogue.
#include "platform/render/Texture.h"

struct DataShop {
    int id = 0;
    int levelOpen = 0;
    engine::TexturePtr iconOpen;
    engine::TexturePtr iconLock;
};
