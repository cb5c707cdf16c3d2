#pragma once
// The smaller levels of a texture's mip chain, made on the CPU. Software GL drivers make
// glGenerateMipmap a draw per level through shaders compiled on the spot, which costs hundreds of
// milliseconds for a font atlas; averaging here costs a few and gives the same pixels on every driver.
#include <cstdint>
#include <vector>

namespace engine {

struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4
};

// The level below an RGBA8 image of width × height (both ≥ 1): half the size, rounded down and at
// least 1, each texel the rounded mean of the 2 × 2 texels it covers (a dimension of 1 stays 1).
MipLevel HalveImage(int width, int height, const std::uint8_t* rgba);

}  // namespace engine
