#pragma once
// What lies beyond the playfield: a far terrain that meets the fog, and a ring of towers and
// hills around the maps, so the play camera's view ends in a skyline instead of a bare plain.
// It draws with the themed wall and ground materials, so each theme gets its own skyline; it
// neither collides nor casts shadows. Laid out from a fixed seed: the game's random numbers are
// not touched.
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"

struct BackdropMaterials {
    engine::MaterialPtr towers;  // the themed wall material
    engine::MaterialPtr land;    // the themed ground material
};

engine::GameObject* BuildBackdrop(const BackdropMaterials& materials);

// The camera's fog and sky that melt the backdrop into the background colour.
inline constexpr float kBackdropFogStart = 6.0f;
inline constexpr float kBackdropFogEnd = 19.0f;
inline constexpr float kBackdropSkyGradient = 0.25f;
