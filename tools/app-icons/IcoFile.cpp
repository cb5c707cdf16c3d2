#include "app-icons/IcoFile.h"

#include <cstddef>

namespace IcoFile {

namespace {
constexpr std::uint32_t kDirectorySize = 6 + 16;
constexpr std::uint32_t kBitmapHeaderSize = 40;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
}  // namespace

std::vector<std::uint8_t> Encode(const engine::PixelImage& image) {
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    // The transparency mask is unused beside 32-bit pixels but must be there: one bit per pixel,
    // rows padded to four bytes.
    const std::uint32_t maskRow = (width + 31) / 32 * 4;
    const std::uint32_t bitmapSize = kBitmapHeaderSize + width * height * 4 + maskRow * height;

    std::vector<std::uint8_t> out;
    out.reserve(kDirectorySize + bitmapSize);
    Put16(out, 0);  // reserved
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, 1);  // one picture
    out.push_back(static_cast<std::uint8_t>(width & 0xFF));  // 0 means 256
    out.push_back(static_cast<std::uint8_t>(height & 0xFF));
    out.push_back(0);  // no palette
    out.push_back(0);
    Put16(out, 1);   // colour planes
    Put16(out, 32);  // bits per pixel
    Put32(out, bitmapSize);
    Put32(out, kDirectorySize);

    Put32(out, kBitmapHeaderSize);
    Put32(out, width);
    Put32(out, height * 2);  // the colour rows and the mask's
    Put16(out, 1);
    Put16(out, 32);
    for (int i = 0; i < 6; ++i) Put32(out, 0);  // uncompressed; sizes and palette left to the reader
    // Bottom row first, blue-green-red-alpha.
    for (std::uint32_t row = height; row-- > 0;) {
        for (std::uint32_t column = 0; column < width; ++column) {
            const std::uint8_t* px = &image.rgba[(static_cast<std::size_t>(row) * width + column) * 4];
            out.insert(out.end(), {px[2], px[1], px[0], px[3]});
        }
    }
    out.resize(out.size() + static_cast<std::size_t>(maskRow) * height, 0);
    return out;
}

}  // namespace IcoFile
