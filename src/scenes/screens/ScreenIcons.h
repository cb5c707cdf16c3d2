#pragma once
// The screens' generated pictures, made on first request and shared: "disc" (a white disc to tint),
// "glow" (rays), "video", "retry", "close" (a cross), "next", "tick" (an owned mark), the key
// chest's "coin", "key_on", "key_off" (a key spent or not won yet), "chest" and "chest_open", and
// the six pickups that the win screen announces ("ghost", "ice", "bomb", "fist", "mud", "heart").
// Other names go to the engine's icons.
#include "platform/render/Texture.h"

#include <string_view>
#include <vector>

namespace ScreenIcons {

engine::TexturePtr Get(std::string_view name);
// The announced pickups' pictures, in the order the win screen's new-item rows name them.
std::vector<engine::TexturePtr> NewItemPictures();

}  // namespace ScreenIcons
