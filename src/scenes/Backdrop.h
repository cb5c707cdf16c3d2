#pragma once
// What lies beyond the playfield: a far terrain that meets the fog, and a ring of towers and
// hills around the maps, so the play camera's view ends in a skyline instead of a bare plain.
// It draws with the themed wall and ground materials, and each theme has a skyline of its own
// shape (tiled roofs, blocky towers, mesas, tall lit towers): one is built per theme and the one
// for the wall material's current texture shows. It neither collides nor casts shadows. Laid out from a fixed seed: the game's random numbers are
// not touched.
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"

#include <vector>

struct BackdropMaterials {
    engine::MaterialPtr towers;  // the themed wall material
    engine::MaterialPtr land;    // the themed ground material
    // The themes' wall textures in order: terracotta, concrete, sandstone, neon; later ones get
    // the concrete skyline.
    std::vector<engine::TexturePtr> themes;
};

engine::GameObject* BuildBackdrop(const BackdropMaterials& materials);

// The camera's fog and sky that melt the backdrop into the background colour.
inline constexpr float kBackdropFogStart = 6.0f;
inline constexpr float kBackdropFogEnd = 19.0f;
inline constexpr float kBackdropSkyGradient = 0.25f;
