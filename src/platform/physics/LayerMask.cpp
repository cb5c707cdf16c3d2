/*
 * Keeps one table of layer names for the whole process and turns names into layer numbers and bit
 * masks. The table is built on first use, so it is ready whenever the first caller arrives. Lookup
 * scans upwards from layer 0, so the lowest layer wins if two share a name.
 */
#include "platform/physics/LayerMask.h"

#include "platform/log/Log.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, LayerMask::kLayerCount>& LayerNames() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[2] = "Ignore Raycast";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = LayerNames();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return IsValidLayer(layer) ? LayerNames()[static_cast<size_t>(layer)] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (!IsValidLayer(layer)) {
        Log::Info("physics: layer {} for name '{}' is outside 0-31; ignored", layer, name);
        return;
    }
    LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Info("physics: no layer is named '{}'; left out of the mask", name);
            continue;
        }
        // With the initial names, "Default" and "Ignore Raycast" give 1 | 4 = 5. If no name is
        // known the mask stays 0 and contains no layer.
        mask.value |= Layer(layer).value;
    }
    return mask;
}

}  // namespace engine
