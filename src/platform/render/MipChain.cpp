#include "platform/render/MipChain.h"

#include <algorithm>

namespace engine {

MipLevel HalveImage(int width, int height, const std::uint8_t* rgba) {
    MipLevel level;
    level.width = std::max(1, width / 2);
    level.height = std::max(1, height / 2);
    level.rgba.resize(static_cast<size_t>(level.width) * static_cast<size_t>(level.height) * 4);
    const auto texel = [&](int x, int y) {
        return rgba + (static_cast<size_t>(std::min(y, height - 1)) * static_cast<size_t>(width) +
                       static_cast<size_t>(std::min(x, width - 1))) * 4;
    };
    std::uint8_t* out = level.rgba.data();
    for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x) {
            const std::uint8_t* a = texel(2 * x, 2 * y);
            const std::uint8_t* b = texel(2 * x + 1, 2 * y);
            const std::uint8_t* c = texel(2 * x, 2 * y + 1);
            const std::uint8_t* d = texel(2 * x + 1, 2 * y + 1);
            for (int channel = 0; channel < 4; ++channel) {
                *out++ = static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
            }
        }
    }
    return level;
}

}  // namespace engine
