/*
 * Splits the option at its first 'x' and accepts it only when each side is, in full, a number
 * within the limits.
 */
#include "platform/window/WindowSize.h"

#include <charconv>

namespace engine {

namespace {

std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check refuses "540px". It
    // also refuses "540x960x2", whose height text is "960x2".
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0 || value > kLargestWindowSide)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

}  // namespace engine
