/*
 * Makes the next smaller mip level by averaging 2 × 2 blocks of four-byte texels, channel by
 * channel. The PixelImage overload forwards to the one on raw pixels.
 */
#include "platform/render/MipChain.h"

#include <algorithm>

namespace engine {

PixelImage HalveImage(const PixelImage& image) { return HalveImage(image.width, image.height, image.rgba.data()); }

PixelImage HalveImage(int width, int height, const std::uint8_t* rgba) {
    PixelImage level;
    // Rounding down leaves an odd last column or row unread: a width of 5 gives 2 texels, made
    // from columns 0 to 3.
    level.width = std::max(1, width / 2);
    level.height = std::max(1, height / 2);
    level.rgba.resize(static_cast<size_t>(level.width) * static_cast<size_t>(level.height) * 4);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // A dimension of 1 reads its one texel twice.
    const size_t nextColumn = width > 1 ? 4 : 0;
    const size_t nextRow = height > 1 ? rowBytes : 0;
    std::uint8_t* out = level.rgba.data();
    for (int y = 0; y < level.height; ++y) {
        const std::uint8_t* top = rgba + static_cast<size_t>(2 * y) * rowBytes;
        const std::uint8_t* bottom = top + nextRow;
        for (int x = 0; x < level.width; ++x) {
            const size_t left = static_cast<size_t>(x) * 8;
            const size_t right = left + nextColumn;
            // Adding 2 before dividing by 4 rounds to nearest: 1, 2, 2, 2 sum to 7 and give 2, not
            // 1. The sum is an int, so four bytes cannot overflow it.
            for (size_t channel = 0; channel < 4; ++channel) {
                *out++ = static_cast<std::uint8_t>((top[left + channel] + top[right + channel] + bottom[left + channel] +
                                                    bottom[right + channel] + 2) / 4);
            }
        }
    }
    return level;
}

}  // namespace engine
