#pragma once
// The smaller levels of a texture's mip chain, made on the CPU. Software GL drivers make
// glGenerateMipmap a draw per level through shaders compiled on the spot, which costs hundreds of
// milliseconds for a font atlas; averaging here costs a few and gives the same pixels on every driver.
#include "platform/render/PixelImage.h"

#include <cstdint>

namespace engine {

// The level below `image` (both sides ≥ 1): half the size, rounded down and at least 1, each texel
// the rounded mean of the 2 × 2 texels it covers (a dimension of 1 stays 1). Row order is kept.
PixelImage HalveImage(const PixelImage& image);
// The same for pixels in PixelImage's layout held elsewhere (a texture's own), read where they lie.
PixelImage HalveImage(int width, int height, const std::uint8_t* rgba);

}  // namespace engine
