#pragma once
// Writes an image as a PNG file.
#include "platform/render/PixelImage.h"

#include <filesystem>
#include <string>

namespace engine {

// False with *error set when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const PixelImage& image, std::string* error);

}  // namespace engine
