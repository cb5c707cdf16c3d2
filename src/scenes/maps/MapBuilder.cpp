#include "scenes/maps/MapBuilder.h"

#include "map/ChangeColorPlatform.h"
#include "map/Laser.h"
#include "map/MapSetup.h"
#include "platform/render/LineRenderer.h"
#include "scenes/maps/GameLayers.h"
#include "scenes/maps/MapPrimitives.h"
#include "scenes/maps/MapReveal.h"

#include <fmt/format.h>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Laser posts: thin blockers standing on the ground, a little taller than the beam, so the beam
// always has something to end on and nobody climbs or stands on them.
constexpr float kPostWidth = 0.04f;
constexpr float kPostCap = 0.03f;
constexpr float kBeamWidth = 0.01f;
constexpr engine::Color kBeamColor{1.0f, 0.15f, 0.1f};

GameObject* MapRoot(int mapId) {
    GameObject* root = GameObject::Create(fmt::format("Map{}", mapId));
    // Inactive before anything is added, so nothing under it wakes before GameManager picks it.
    root->SetActive(false);
    root->AddComponent<MapSetup>();
    return root;
}

GameObject* Group(const char* name, GameObject* root) { return MapPointObject(name, root->transform(), {}); }

// Scenery ground around the playfield: the camera frames the player from behind and above, and
// near an edge it would otherwise look past the ground into the sky.
constexpr float kApron = 3.0f;
// A low step down from the playfield: the two never fight for pixels, and a point on the apron
// never passes for one on the playfield.
constexpr float kApronDrop = 0.06f;

// Nothing lies under the ground to be shaded by it, so it casts no shadow and the sun's shadow
// map spans the walls and runners alone.
void CastNoShadow(GameObject* object) {
    object->GetComponent<engine::MeshRenderer>()->shadowCastingMode = engine::ShadowCastingMode::Off;
}

void BuildGround(const MapArea& ground, GameObject* root, const MapMaterials& materials) {
    const MapBox slab{{0, -kGroundThickness, 0}, {ground.width, kGroundThickness, ground.depth}};
    CastNoShadow(MapSolidBox("Ground", root->transform(), slab, GameLayers::Ground, materials.ground));
    const MapBox apron{{0, -kGroundThickness - kApronDrop, 0},
                       {ground.width + 2 * kApron, kGroundThickness, ground.depth + 2 * kApron}};
    // Solid too: a runner that jumps past the play area's edge lands on it instead of falling for
    // good, and a chaser or the hunted runner steers back from there.
    CastNoShadow(MapSolidBox("Apron", root->transform(), apron, GameLayers::Ground, materials.ground));
}

// Every wall clears while the player is where it could hide them from the camera.
void AddReveal(GameObject* body, const MapWall& wall, const MapMaterials& materials) {
    GameObject* reveal = MapTriggerBox("Reveal", body->transform(), RevealZone(wall));
    auto* platform = reveal->AddComponent<ChangeColorPlatform>();
    platform->isChangeThis = false;  // the renderer is the wall's, one up
    platform->moitruongblockCuaSo = materials.walls;
    platform->materialAlpha = materials.seeThrough;
}

void BuildWall(const MapWall& wall, int index, Transform* walls, MapSetup& setup, const MapMaterials& materials) {
    const int layer = wall.climbable ? GameLayers::Wall : GameLayers::Blocker;
    GameObject* body = nullptr;
    if (wall.turns) {
        // The holder stays put; the map set-up turns its first child.
        GameObject* holder = MapPointObject(fmt::format("TurningBox{}", index), walls, wall.at);
        body = MapSolidBox("Box", holder->transform(), {{}, wall.size}, layer, materials.walls);
        setup.objBoxAlpha.emplace_back(holder);
    } else {
        body = MapSolidBox(fmt::format("Wall{}", index), walls, wall.box(), layer, materials.walls);
    }
    AddReveal(body, wall, materials);
}

void BuildLaser(const MapLaser& laser, int index, Transform* lasers, const MapMaterials& materials) {
    GameObject* root = MapPointObject(fmt::format("Laser{}", index), lasers, laser.start);
    const Vector3 span = laser.end - laser.start;
    GameObject* start = MapPointObject("StartPoint", root->transform(), {});
    GameObject* end = MapPointObject("EndPoint", root->transform(), span);
    // Posts in the root's space: their feet are on the ground, under each end.
    for (auto [name, offset] : {std::pair{"StartPost", Vector3{}}, std::pair{"EndPost", span}}) {
        const Vector3 foot{offset.x, -laser.start.y, offset.z};
        const float height = laser.start.y + offset.y + kPostCap;
        MapSolidBox(name, root->transform(), {foot, {kPostWidth, height, kPostWidth}}, GameLayers::Blocker,
                    materials.walls);
    }
    auto* line = root->AddComponent<engine::LineRenderer>();
    line->positions = {laser.start, laser.end};
    line->startWidth = line->endWidth = kBeamWidth;
    line->color = kBeamColor;
    auto* beam = root->AddComponent<Laser>();
    beam->timeLaser = laser.period;
    beam->startPoint = start->transform();
    beam->endPoint = end->transform();
    beam->lineRenderer = line;
}

void BuildZones(const MapFile& map, GameObject* root) {
    Transform* zones = Group("Zones", root)->transform();
    for (auto [list, name, tag] :
         {std::tuple{&map.bounds, "Bound", MapTags::Bound}, std::tuple{&map.slideZones, "Slide", MapTags::Slide},
          std::tuple{&map.jumpZones, "Jump", MapTags::Jump}}) {
        for (std::size_t i = 0; i < list->size(); ++i)
            MapTriggerBox(fmt::format("{}{}", name, i), zones, (*list)[i], tag);
    }
}

void BuildPoints(const MapFile& map, GameObject* root, MapSetup& setup) {
    setup.posPlayer = MapPointObject("PlayerStart", root->transform(), map.playerStart)->transform();
    Transform* enemies = Group("EnemySpawns", root)->transform();
    for (std::size_t i = 0; i < map.enemySpawns.size(); ++i)
        setup.posEnemy.emplace_back(
            MapPointObject(fmt::format("EnemySpawn{}", i), enemies, map.enemySpawns[i])->transform());
    GameObject* items = Group("ItemSpawns", root);
    for (std::size_t i = 0; i < map.itemSpawns.size(); ++i)
        MapPointObject(fmt::format("ItemSpawn{}", i), items->transform(), map.itemSpawns[i]);
    setup.groupItem = items;
}

}  // namespace

GameObject* BuildMap(const MapFile& map, int mapId, const MapMaterials& materials) {
    GameObject* root = MapRoot(mapId);
    MapSetup& setup = *root->GetComponent<MapSetup>();
    BuildGround(map.ground, root, materials);
    Transform* walls = Group("Walls", root)->transform();
    for (std::size_t i = 0; i < map.walls.size(); ++i)
        BuildWall(map.walls[i], static_cast<int>(i), walls, setup, materials);
    BuildZones(map, root);
    Transform* lasers = Group("Lasers", root)->transform();
    for (std::size_t i = 0; i < map.lasers.size(); ++i)
        BuildLaser(map.lasers[i], static_cast<int>(i), lasers, materials);
    BuildPoints(map, root, setup);
    return root;
}

GameObject* BuildEmptyMap(int mapId) { return MapRoot(mapId); }
