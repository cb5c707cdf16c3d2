#pragma once
// Builds a map's scene objects from its layout. The map root is named "Map<id>", carries the
// MapSetup whose fields point at the built spawn points and rotatable boxes, and is left inactive:
// GameManager activates the level's map.
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "scenes/maps/MapFile.h"

#include <string_view>

// The scene's shared themed materials (GameManager's materialMap, materialAlpha, materialGround).
struct MapMaterials {
    engine::MaterialPtr walls;
    engine::MaterialPtr seeThrough;
    engine::MaterialPtr ground;
};

// Tags of the trigger zones, as the runners test them.
namespace MapTags {
inline constexpr std::string_view Bound = "boundMove";
inline constexpr std::string_view Slide = "slide";
inline constexpr std::string_view Jump = "jump";
}  // namespace MapTags

// The ground slab's thickness below y = 0.
inline constexpr float kGroundThickness = 0.1f;

engine::GameObject* BuildMap(const MapFile& map, int mapId, const MapMaterials& materials);
// A map root with an untouched MapSetup and nothing else: stands in for a map whose file is
// broken, so the other maps keep their ids.
engine::GameObject* BuildEmptyMap(int mapId);
