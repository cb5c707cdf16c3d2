#pragma once
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Malformed sequences decode to one replacement character per offending byte.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
