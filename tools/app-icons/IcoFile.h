#pragma once
// The favicon: a Windows icon file holding one 32-bit picture, which every browser reads.
#include "platform/render/PixelImage.h"

#include <cstdint>
#include <vector>

namespace IcoFile {

// Up to 256 × 256 pixels.
std::vector<std::uint8_t> Encode(const engine::PixelImage& image);

}  // namespace IcoFile
