#pragma once
// Layers 0–31 with names, and masks over them. The names are project-wide: the scene registers
// its layers ("ground", "wall", "player", ...) once; "Default" (0) and "Ignore Raycast" (2) exist
// from the start.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    static constexpr LayerMask Everything() { return ~0; }
    static constexpr LayerMask Layer(int layer) { return IsValidLayer(layer) ? static_cast<int>(1u << layer) : 0; }
    static constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
    constexpr bool Contains(int layer) const {
        return IsValidLayer(layer) && (static_cast<std::uint32_t>(value) >> layer & 1u) != 0;
    }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or invalid layer.
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    // Unknown names are logged and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
