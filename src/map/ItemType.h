#pragma once
// The kinds of pickup. Level records name them in their Booster and Trap lists by these exact,
// case-sensitive names, so the names are part of the table format.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class ItemType : std::int32_t {
    Diamond = 0,
    Bom = 1,
    Laze = 2,
    Ice = 3,
    Jump = 4,
    HP = 5,
    Enerzy = 6,
    Invi = 7,
    Mud = 8,
    Shield = 9,
};

// Indexed by value.
inline constexpr std::array<std::string_view, 10> kItemTypeNames = {
    "Diamond", "Bom", "Laze", "Ice", "Jump", "HP", "Enerzy", "Invi", "Mud", "Shield"};

// Exact match only: "bom" or " Bom" name no kind (callers trim list parts first).
constexpr std::optional<ItemType> ItemTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kItemTypeNames.size(); ++i) {
        if (kItemTypeNames[i] == name) return static_cast<ItemType>(i);
    }
    return std::nullopt;
}
