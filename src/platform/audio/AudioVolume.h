#pragma once
// Volumes are gains in [0, 1]; values outside are clamped, NaN logs a line and reads as silence.
#include <string_view>

namespace engine {

float CheckedVolume(float volume, std::string_view owner);

}  // namespace engine
