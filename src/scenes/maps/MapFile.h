#pragma once
// A map layout as stored in assets/maps/map<id>.json (the id is the file's number).
//
// Map space: the map root sits at the world origin and turns about it; the ground's top face is
// y = 0 (the runners' jump rules compare absolute heights). Points are [x, y, z]; boxes are
// {"at": [x, y, z], "size": [sx, sy, sz]} with "at" the centre of the box's BOTTOM face, so a
// wall standing on the ground has at.y = 0 and a point on its top has y = size.y.
//
//   "name"         text shown in logs
//   "ground"       [width, depth]: one slab centred on the origin (ground layer)
//   "walls"        boxes on the wall layer: runners climb their sides and run on their tops
//                  (the top face is the wall box itself, so the runners' wall probes find it).
//                  Options: "climbable": false (a blocker on the default layer: solid, never
//                  climbed nor stood on, any height), "turns": true (a rotatable box: the
//                  level's map turn also turns this box about its vertical axis). Every wall
//                  turns see-through while it could hide the player from the camera.
//   "bounds"       trigger boxes tagged "boundMove"; together they are the play area
//   "slideZones"   trigger boxes tagged "slide"
//   "jumpZones"    trigger boxes tagged "jump" (a runner entering one vaults)
//   "lasers"       {"start": point, "end": point, "period": seconds off and on (default 1)};
//                  a thin post (a blocker) stands on the ground under each end
//   "playerStart"  point
//   "enemySpawns"  points; the first is the scene's first enemy's start
//   "itemSpawns"   points shared by gems, traps and boosters
//
// Required: ground, bounds, playerStart, enemySpawns, itemSpawns. Every size must be positive,
// and the ground at most kMaxGroundSide a side.
#include "platform/json/Json.h"
#include "platform/math/Vector.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// [x, y, z] in the file.
struct MapPoint : engine::Vector3 {
    using engine::Vector3::Vector3;
    MapPoint(const engine::Vector3& v) : engine::Vector3(v) {}
};
void from_json(const nlohmann::json& json, MapPoint& point);
void to_json(nlohmann::json& json, const MapPoint& point);

// The shipped maps are a few units a side; far larger ground is a broken file, and the map
// check's sweep over it would never end.
inline constexpr float kMaxGroundSide = 40.0f;

// [width, depth] in the file.
struct MapArea {
    float width = 0;
    float depth = 0;
};
void from_json(const nlohmann::json& json, MapArea& area);
void to_json(nlohmann::json& json, const MapArea& area);

struct MapBox {
    MapPoint at;  // centre of the bottom face
    MapPoint size;

    engine::Vector3 center() const { return at + engine::Vector3(0, size.y * 0.5f, 0); }
};
VAULTER_JSON_RECORD(MapBox, at, size)

struct MapWall {
    MapPoint at;
    MapPoint size;
    bool climbable = true;
    bool turns = false;

    MapBox box() const { return {at, size}; }
};
VAULTER_JSON_RECORD(MapWall, at, size, climbable, turns)

struct MapLaser {
    MapPoint start;
    MapPoint end;
    float period = 1.0f;
};
VAULTER_JSON_RECORD(MapLaser, start, end, period)

struct MapFile {
    std::string name;
    MapArea ground;
    std::vector<MapWall> walls;
    std::vector<MapBox> bounds;
    std::vector<MapBox> slideZones;
    std::vector<MapBox> jumpZones;
    std::vector<MapLaser> lasers;
    MapPoint playerStart;
    std::vector<MapPoint> enemySpawns;
    std::vector<MapPoint> itemSpawns;
};
VAULTER_JSON_RECORD(MapFile, name, ground, walls, bounds, slideZones, jumpZones, lasers, playerStart, enemySpawns,
                    itemSpawns)

// The value, or the reason the text is no usable map (bad JSON, a wrong type, a missing member,
// a size that is not positive).
using MapFileResult = engine::JsonResult<MapFile>;
MapFileResult ParseMapFile(std::string_view text);
// The same for a file; an unreadable file is an error too.
MapFileResult ReadMapFile(const std::filesystem::path& file);
// Where map `mapId` lives under `mapsDir`.
std::filesystem::path MapFilePath(const std::filesystem::path& mapsDir, int mapId);
