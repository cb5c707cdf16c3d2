#pragma once
// An RGBA8 picture, top row first: a read-back frame or anything written out as a file.
#include <cstdint>
#include <vector>

namespace engine {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4
};

}  // namespace engine
