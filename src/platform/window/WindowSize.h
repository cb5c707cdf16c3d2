#pragma once
// The window size option, "WxH" in pixels.
#include <optional>
#include <string_view>

namespace engine {

struct WindowSize {
    int width = 540;
    int height = 960;
    bool operator==(const WindowSize&) const = default;
};

inline constexpr int kLargestWindowSide = 16384;

// Null unless the text is two positive whole numbers up to kLargestWindowSide joined by 'x'.
std::optional<WindowSize> ParseWindowSize(std::string_view text);

}  // namespace engine
