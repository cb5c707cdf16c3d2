/*
 * Checks that the buffer matches its dimensions, then hands it to stb_image_write as tightly
 * packed RGBA rows.
 */
#include "platform/window/PngFile.h"

#include <stb_image_write.h>

namespace engine {

bool WritePng(const std::filesystem::path& path, const PixelImage& image, std::string* error) {
    // Widened before multiplying, so the product is not computed in int. A negative side is
    // rejected below.
    const auto expected = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        *error = "the image to write is empty or malformed";
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace engine
