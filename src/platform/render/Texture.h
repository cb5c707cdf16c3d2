#pragma once
// A texture: generated pixels (RGBA8), uploaded by the renderer when first drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4; row 0 is sampled at v = 0
    int version = 0;                 // bumped when the pixels change
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
