#include "bot/SteeringPolicy.h"

#include "bot/NavGrid.h"

#include <cmath>

using engine::Vector2;
using engine::Vector3;

namespace {

// Chasers farther than this are ignored; world units (a map is about 4 x 6).
constexpr float kDangerRadius = 0.6f;
// How hard a chaser at the player's side pushes, against the goal's pull of 1.
constexpr float kAvoidWeight = 1.6f;
// Turn step when looking for a safe heading.
constexpr float kSafeTurnStepDegrees = 15.0f;

Vector3 OnGround(const Vector3& v) { return {v.x, 0.0f, v.z}; }

// Unit vector, or `fallback` when `v` is too short to have a direction.
Vector3 UnitOr(const Vector3& v, const Vector3& fallback) {
    const Vector3 flat = OnGround(v);
    return flat.magnitude() > 1e-4f ? flat.normalized() : fallback;
}

Vector3 TurnedOnGround(const Vector3& v, float degrees) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c + v.z * s, 0.0f, -v.x * s + v.z * c};
}

float AwayFromZero(float axis) {
    if (std::fabs(axis) >= kMinimumAxis) return axis;
    return axis < 0.0f ? -kMinimumAxis : kMinimumAxis;
}

}  // namespace

std::optional<size_t> NearestOnGround(const Vector3& from, std::span<const Vector3> targets) {
    std::optional<size_t> best;
    float bestDistance = 0.0f;
    for (size_t i = 0; i < targets.size(); ++i) {
        const float distance = OnGround(targets[i] - from).magnitude();
        if (!best || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

Vector3 HeadingTo(const Vector3& player, const Vector3& goal, std::span<const Vector3> chasers) {
    const Vector3 pull = UnitOr(goal - player, Vector3::forward());
    Vector3 push;
    for (const Vector3& chaser : chasers) {
        const Vector3 toChaser = OnGround(chaser - player);
        const float distance = toChaser.magnitude();
        if (distance >= kDangerRadius) continue;
        const float weight = kAvoidWeight * (1.0f - distance / kDangerRadius);
        const Vector3 toward = UnitOr(toChaser, pull);
        push -= toward * weight;
        // Pushing straight back only slows a runner heading into a chaser: step past it too, on
        // the side away from it, as much as it stands in the way.
        const float inTheWay = Vector3::Dot(pull, toward);
        if (inTheWay > 0.0f) {
            const bool chaserNotOnTheLeft = pull.x * toward.z - pull.z * toward.x <= 0.0f;
            push += SidewaysOf(pull, chaserNotOnTheLeft) * (weight * inTheWay);
        }
    }
    return UnitOr(pull + push, SidewaysOf(pull, true));
}

Vector3 SidewaysOf(const Vector3& heading, bool toLeft) {
    const Vector3 flat = OnGround(heading);
    return toLeft ? Vector3{-flat.z, 0.0f, flat.x} : Vector3{flat.z, 0.0f, -flat.x};
}

Vector3 SafeHeadingNear(const NavGrid& grid, const Vector3& from, const Vector3& wanted) {
    if (grid.IsSafeHeading(from, wanted)) return wanted;
    for (float turn = kSafeTurnStepDegrees; turn <= 180.0f; turn += kSafeTurnStepDegrees) {
        for (const float signedTurn : {turn, -turn}) {
            const Vector3 heading = TurnedOnGround(wanted, signedTurn);
            if (grid.IsSafeHeading(from, heading)) return heading;
        }
    }
    return wanted;
}

Vector2 JoystickAxes(const Vector3& heading) {
    const Vector3 unit = UnitOr(heading, Vector3::forward());
    return {AwayFromZero(unit.x), AwayFromZero(unit.z)};
}
