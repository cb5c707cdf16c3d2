#pragma once
// The physics layers of the game scene, in one place: the map builds its colliders on them and
// the runners take their probe masks from them.
namespace GameLayers {

inline constexpr int Ground = 8;   // "ground": the ground slab
inline constexpr int Wall = 9;     // "wall": climbable boxes; their top faces are walked on too
inline constexpr int Runner = 10;  // "runner": the runners' bodies
// Trigger zones (bounds, slide, jump, see-through reveal) sit on the engine's "Ignore Raycast"
// layer: the laser beam and the runners' ground and wall probes must not see them.
inline constexpr int Zone = 2;
// Blockers (the engine's "Default" layer): solid, but runners neither climb nor stand on them.
inline constexpr int Blocker = 0;

// Names the layers (process-wide) and lets runner bodies pass through each other in the current
// world: the game's contact distances are smaller than the bodies.
void Register();

}  // namespace GameLayers
