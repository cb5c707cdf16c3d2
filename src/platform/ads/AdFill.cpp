/*
 * Converts fill modes to and from text through one shared table, so parsing and printing agree.
 */
#include "platform/ads/AdFill.h"

#include <array>
#include <utility>

namespace engine {

namespace {
constexpr std::array<std::pair<AdFill, std::string_view>, 3> kNames{{
    {AdFill::Grant, "grant"},
    {AdFill::None, "none"},
    {AdFill::Fail, "fail"},
}};
}  // namespace

// The match is exact: "Grant" or an empty text gives nullopt.
std::optional<AdFill> ParseAdFill(std::string_view text) {
    for (const auto& [fill, name] : kNames) {
        if (name == text) return fill;
    }
    return std::nullopt;
}

std::string_view AdFillName(AdFill fill) {
    for (const auto& [candidate, name] : kNames) {
        if (candidate == fill) return name;
    }
    // Reached only by a value without a table row.
    return "unknown";
}

}  // namespace engine
