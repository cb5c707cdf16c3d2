/*
 * Builds the map in a temporary world and uses physics queries to find out whether its points,
 * zones and lasers work for a runner. PlacementChecks builds and activates the map, then Run tests
 * spawn points, zones and lasers in turn, appending to the caller's problem list. Standing room
 * and beams are tested with the rotatable boxes at zero yaw and again at a quarter turn. Bound
 * tests run once, with the boxes at zero.
 */
#include "scenes/maps/MapPlacementChecks.h"

#include "map/MapSetup.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"
#include "scenes/maps/GameLayers.h"
#include "scenes/maps/MapBuilder.h"
#include "scenes/maps/MapChecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {

using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Vector3;
using Problems = std::vector<std::string>;

// The ground ray starts this far above a point; the point may sit this far off the surface.
constexpr float kProbeLift = 0.05f;
constexpr float kSurfaceTolerance = 0.02f;
// The body test floats just clear of the surface the point stands on.
constexpr float kClearanceLift = 0.01f;
// Map turns come in quarter turns and a box looks the same after a half turn, so its start yaw
// and a quarter turn from it cover every level.
constexpr float kQuarterTurn = 90.0f;
// Corners of a zone are tested this far inside it.
constexpr float kInset = 0.01f;

constexpr LayerMask kWalkable = LayerMask::Layer(GameLayers::Ground) | LayerMask::Layer(GameLayers::Wall);
// Blockers are solid but not walkable: a point on top of one fails the ground ray, and a body
// touching one fails the capsule test.
constexpr LayerMask kSolid = kWalkable | LayerMask::Layer(GameLayers::Blocker);

std::string At(const Vector3& p) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z); }

struct NamedPoint {
    std::string label;
    Vector3 point;
};

std::vector<NamedPoint> SpawnPoints(const MapFile& map) {
    std::vector<NamedPoint> points{{"playerStart", map.playerStart}};
    for (std::size_t i = 0; i < map.enemySpawns.size(); ++i)
        points.push_back({fmt::format("enemySpawns[{}]", i), map.enemySpawns[i]});
    for (std::size_t i = 0; i < map.itemSpawns.size(); ++i)
        points.push_back({fmt::format("itemSpawns[{}]", i), map.itemSpawns[i]});
    return points;
}

class PlacementChecks {
public:
    PlacementChecks(const MapFile& map, int mapId, Problems& problems)
        : map_(map), root_(BuildMap(map, mapId, {})), problems_(problems) {
        // A built map starts inactive, and its colliders must be active for the queries to find
        // them.
        root_->SetActive(true);
    }

    void Run() {
        CheckSpawnPoints();
        CheckZones();
        CheckLasers();
    }

private:
    void CheckSpawnPoints() {
        const std::vector<NamedPoint> points = SpawnPoints(map_);
        auto reasons = WhileTurning(points.size(), [&](std::size_t i) { return StandProblem(points[i].point); });
        for (std::size_t i = 0; i < points.size(); ++i) {
            const NamedPoint& p = points[i];
            if (reasons.contains(i)) problems_.push_back(fmt::format("{} {}: {}", p.label, At(p.point), reasons[i]));
            // Bounds are volumes, so the test takes the middle of the runner's body, not its feet.
            if (!InBounds(p.point + Vector3::up() * (RunnerReach::kHeight * 0.5f)))
                problems_.push_back(fmt::format("{} {}: not inside any bound volume", p.label, At(p.point)));
        }
    }

    std::optional<std::string> StandProblem(const Vector3& p) const {
        engine::RaycastHit hit;
        // The ray starts 0.05 above the point and is 0.07 long, so it reaches 0.02 below it; the
        // minimum distance of 0.03 rejects surfaces more than 0.02 above. A point at y = 1 needs a
        // surface between 0.98 and 1.02.
        const bool surface =
            Physics::Raycast(p + Vector3::up() * kProbeLift, Vector3::down(), kProbeLift + kSurfaceTolerance, kWalkable,
                             &hit, QueryTriggerInteraction::Ignore) &&
            hit.distance >= kProbeLift - kSurfaceTolerance;
        if (!surface) return "not on the ground or a wall top";
        const float r = RunnerReach::kBodyRadius;
        // The capsule runs from 0.01 above the point up to the runner's height. Without that lift
        // it could touch the surface it stands on and count as blocked.
        if (Physics::CheckCapsule(p + Vector3::up() * (r + kClearanceLift),
                                  p + Vector3::up() * (RunnerReach::kHeight - r), r, kSolid,
                                  QueryTriggerInteraction::Ignore))
            return "inside a wall or too close to one for a runner";
        return std::nullopt;
    }

    bool InBounds(const Vector3& p) const {
        const auto zones = Physics::OverlapSphere(p, 0.001f, LayerMask::Layer(GameLayers::Zone));
        // Slide and jump zones share this layer with the bounds, so the tag has to tell them
        // apart.
        return std::any_of(zones.begin(), zones.end(),
                           [](engine::Collider* c) { return c->CompareTag(MapTags::Bound); });
    }

    void CheckZones() {
        for (auto [list, name] : {std::pair{&map_.slideZones, "slideZones"}, std::pair{&map_.jumpZones, "jumpZones"}}) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                if (!BoxInBounds((*list)[i]))
                    problems_.push_back(fmt::format("{}[{}] is not inside the bound volumes", name, i));
            }
        }
    }

    bool BoxInBounds(const MapBox& box) const {
        // Drawing the bottom corners in and up by 0.01 keeps a zone flush with a bound from
        // failing on rounding: one 1 wide at x = 2 is tested at 1.51 and 2.49. Corners may lie in
        // different bounds, so a zone can span adjoining ones.
        const float hx = box.size.x * 0.5f - kInset, hz = box.size.z * 0.5f - kInset, y = box.at.y + kInset;
        for (float sx : {-1.0f, 1.0f}) {
            for (float sz : {-1.0f, 1.0f}) {
                if (!InBounds({box.at.x + sx * hx, y, box.at.z + sz * hz})) return false;
            }
        }
        return true;
    }

    void CheckLasers() {
        for (std::size_t i = 0; i < map_.lasers.size(); ++i) {
            if (!InBounds(map_.lasers[i].start) || !InBounds(map_.lasers[i].end))
                problems_.push_back(fmt::format("lasers[{}]: an end is not inside the bound volumes", i));
        }
        auto reasons = WhileTurning(map_.lasers.size(), [&](std::size_t i) { return BeamProblem(i); });
        for (const auto& [i, why] : reasons) problems_.push_back(fmt::format("lasers[{}]: {}", i, why));
    }

    // The beam is drawn only while its ray hits something, and should run up to its far post.
    std::optional<std::string> BeamProblem(std::size_t index) const {
        const MapLaser& laser = map_.lasers[index];
        const Vector3 span = laser.end - laser.start;
        engine::RaycastHit hit;
        // The extra unit of length lets the ray meet the far post even if the end point lies just
        // short of it.
        if (!Physics::Raycast(laser.start, span, span.magnitude() + 1.0f, Physics::kDefaultRaycastLayers, &hit))
            return "the beam reaches nothing";
        // Relies on BuildMap adding the children of "Lasers" in the order of map_.lasers, each
        // with an "EndPost" that carries its own collider.
        const engine::Transform* post =
            root_->transform()->Find("Lasers")->GetChild(static_cast<int>(index))->Find("EndPost");
        if (hit.collider->transform() == post) return std::nullopt;
        return fmt::format("the beam is blocked by {} before its far post", hit.collider->name());
    }

    // The first problem of each of `count` elements, with the rotatable boxes at their start yaw
    // and then a quarter turn on.
    template <typename Check>
    std::map<std::size_t, std::string> WhileTurning(std::size_t count, Check check) {
        std::map<std::size_t, std::string> reasons;
        for (bool turned : {false, true}) {
            TurnBoxes(turned ? kQuarterTurn : 0.0f);
            for (std::size_t i = 0; i < count; ++i) {
                // An element that failed at zero yaw keeps that reason and is not tested again.
                if (reasons.contains(i)) continue;
                if (std::optional<std::string> why = check(i))
                    reasons[i] = turned ? *why + " once the rotatable boxes turn" : *why;
            }
        }
        // Later checks expect the boxes back at zero yaw.
        TurnBoxes(0.0f);
        return reasons;
    }

    void TurnBoxes(float yaw) {
        // The yaw is set outright, not added, so repeated calls do not build up.
        for (const auto& holder : root_->GetComponent<MapSetup>()->objBoxAlpha)
            holder->transform()->GetChild(0)->SetLocalEulerAngles({0, yaw, 0});
    }

    const MapFile& map_;
    engine::GameObject* root_;
    Problems& problems_;
};

}  // namespace

void CheckPlacement(const MapFile& map, int mapId, Problems& problems) {
    engine::World world;  // the map is built apart from any scene
    GameLayers::Register();
    // The constructor already builds the map, so the world and the layers have to be set up before
    // this.
    PlacementChecks(map, mapId, problems).Run();
}
