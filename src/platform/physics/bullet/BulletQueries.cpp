/*
 * Finds the nearest collider on a ray, or those a probe shape overlaps, judging the filter per
 * collider. Both paths take candidates from the broadphase by their bounds, drop those where no
 * part could pass, then test the remaining objects part by part. A ray keeps the nearest entry
 * over all candidates and converts it back to engine units at the end. An overlap hands each
 * collider over as it is found, so its caller can stop the walk early.
 */
#include "platform/physics/bullet/BulletQueries.h"

#include "platform/physics/bullet/BroadphaseWalk.h"
#include "platform/physics/bullet/BulletShapes.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/bullet/PhysicsUnits.h"
#include "platform/physics/bullet/RayEntry.h"
#include "platform/physics/bullet/ShapeOverlap.h"
#include "platform/scene/GameObject.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {

bool QueryFilter::Accepts(const Collider* collider) const {
    if (!collider) return false;
    if (!includeTriggers && collider->isTrigger()) return false;
    return mask.Contains(ValidLayer(collider->gameObject()->layer()));
}

namespace {
// A lone collider is judged from its object. A body is looked at closer only when one of its
// parts would pass: the narrowphase against a body (another runner, the prober's own) is the
// dearest part of a query, and its hits on parts that fail would be dropped anyway.
bool MayAccept(const QueryFilter& filter, const btBroadphaseProxy* proxy) {
    const PhysicsActor* actor = ActorOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!actor) return false;
    const BodySlot* body = actor->body();
    // A lone collider, or a trigger riding on a body, is one undivided shape, which is asked for
    // as part -1.
    if (body != actor) return filter.Accepts(actor->ColliderAt(-1));
    return std::ranges::any_of(body->parts, [&](const ColliderSlot* part) { return part && filter.Accepts(part->collider); });
}

Point3 Doubles(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Where the ray enters one of the shapes the world is built of (BulletShapes.cpp); `ray` is in
// the shape's frame.
std::optional<RayEntry> EntryInto(const btCollisionShape& shape, const Point3& origin, const Point3& direction,
                                  double length) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            // Bullet stores a box shrunk by its margin; the ray must meet the outer size, so the
            // margin is added back.
            return RayBoxEntry(origin, direction, length,
                               Doubles(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()));
        case SPHERE_SHAPE_PROXYTYPE:
            return RaySphereEntry(origin, direction, length, static_cast<const btSphereShape&>(shape).getRadius());
        case CAPSULE_SHAPE_PROXYTYPE: {
            // The half height covers the straight segment only, without the caps; the up axis
            // tells X, Y and Z capsules apart, which share one shape type.
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            return RayCapsuleEntry(origin, direction, length, capsule.getRadius(), capsule.getHalfHeight(),
                                   capsule.getUpAxis());
        }
        default:
            return std::nullopt;
    }
}

// The nearest accepted part along a ray (in Bullet's units), every object the broadphase finds
// on the ray tested in closed form rather than by Bullet's iterative convex cast.
struct NearestEntry final : btBroadphaseRayCallback {
    NearestEntry(const btVector3& from, const btVector3& unitDirection, double rayLength, const QueryFilter& f)
        : origin(Doubles(from)), direction(Doubles(unitDirection)), length(rayLength), filter(f) {
        for (int i = 0; i < 3; ++i) {
            // The tree walk clips the ray against bounds with these. A zero component gets a huge
            // inverse instead of a division by zero: direction (0, -1, 0) gives inverses (huge,
            // -1, huge) and signs (0, 1, 0).
            m_rayDirectionInverse[i] = unitDirection[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / unitDirection[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = static_cast<btScalar>(rayLength);
    }

    // Objects don't arrive sorted by distance, so a hit does not end the search and each candidate
    // is tried.
    bool process(const btBroadphaseProxy* proxy) override {
        if (!MayAccept(filter, proxy)) return true;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const btCollisionShape& shape = *object->getCollisionShape();
        if (!shape.isCompound()) {
            // A body that holds its lone part directly comes this way too, not just lone
            // colliders.
            TryPart(*object, -1, shape, object->getWorldTransform());
            return true;
        }
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            const btTransform at = object->getWorldTransform() * compound.getChildTransform(i);
            TryPart(*object, i, *compound.getChildShape(i), at);
        }
        return true;
    }

    // Tests one shape in its own frame and keeps it if the ray enters it sooner than the best so
    // far.
    void TryPart(const btCollisionObject& object, int part, const btCollisionShape& shape, const btTransform& at) {
        Collider* candidate = ActorOf(&object)->ColliderAt(part);
        // MayAccept passes a body when a single part qualifies, so the others are sorted out here.
        if (!filter.Accepts(candidate)) return;
        // Into the shape's frame: the inverse rotation is the transpose.
        const btMatrix3x3& basis = at.getBasis();
        const Point3 offset{origin[0] - at.getOrigin().x(), origin[1] - at.getOrigin().y(),
                            origin[2] - at.getOrigin().z()};
        Point3 localOrigin, localDirection;
        for (int i = 0; i < 3; ++i) {
            localOrigin[i] = basis[0][i] * offset[0] + basis[1][i] * offset[1] + basis[2][i] * offset[2];
            // Rotation keeps lengths, so the direction stays a unit vector and distances compare
            // across frames.
            localDirection[i] = basis[0][i] * direction[0] + basis[1][i] * direction[1] + basis[2][i] * direction[2];
        }
        const std::optional<RayEntry> entry = EntryInto(shape, localOrigin, localDirection, length);
        // The stored distance means nothing until a collider is set. On a tie the first stays:
        // entries at 5, 3 and 3 leave the second.
        if (!entry || (collider && entry->distance >= distance)) return;
        collider = candidate;
        distance = entry->distance;
        for (int i = 0; i < 3; ++i) {
            const Point3& n = entry->normal;
            // Back to world space by the rotation itself, the reverse of the step above.
            normal[i] = basis[i][0] * n[0] + basis[i][1] * n[1] + basis[i][2] * n[2];
        }
    }

    const Point3 origin, direction;
    const double length;
    const QueryFilter& filter;
    Collider* collider = nullptr;  // the nearest so far
    double distance = 0;
    Point3 normal{};
};

// Every object whose bounds meet the probe's, each tested for real overlap part by part.
struct OverlapCollector final : btBroadphaseAabbCallback {
    OverlapCollector(const btCollisionObject& p, const QueryFilter& f, const std::function<bool(Collider&)>& c)
        : probe(p), filter(f), found(c) {}

    bool process(const btBroadphaseProxy* proxy) override {
        if (!MayAccept(filter, proxy)) return true;
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        parts.clear();
        AppendOverlappingParts(probe, *other, parts);
        for (const auto& [probePart, otherPart] : parts) {
            Collider* collider = ActorOf(other)->ColliderAt(otherPart);
            // If a collider turns up in several part pairs, `found` still hears of it once.
            if (!filter.Accepts(collider) || std::find(seen.begin(), seen.end(), collider) != seen.end()) continue;
            seen.push_back(collider);
            // False ends the whole walk, not just this object.
            if (!found(*collider)) return false;
        }
        return true;
    }

    const btCollisionObject& probe;
    const QueryFilter& filter;
    const std::function<bool(Collider&)>& found;
    std::vector<Collider*> seen;
    std::vector<PartPair> parts;  // scratch
};
}  // namespace

// The ray works in Bullet's units, points and length scaled while the direction stays a unit
// vector; a hit's distance is divided back. A miss leaves `hit` untouched, and a null `hit` asks
// only whether something is there.
bool BulletRaycast(BulletWorld& world, const Vector3& origin, const Vector3& direction, float maxDistance,
                   const QueryFilter& filter, RaycastHit* hit) {
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * maxDistance);
    NearestEntry ray(from, ToBulletDirection(direction), double(maxDistance) * kLengthScale, filter);
    world.dynamics().getBroadphase()->rayTest(from, to, ray);
    if (!ray.collider) return false;
    if (hit) {
        hit->collider = ray.collider;
        hit->distance = static_cast<float>(ray.distance / kLengthScale);
        hit->point = origin + direction * hit->distance;
        hit->normal = {static_cast<float>(ray.normal[0]), static_cast<float>(ray.normal[1]),
                       static_cast<float>(ray.normal[2])};
    }
    return true;
}

void BulletOverlap(BulletWorld& world, const ColliderShape& probe, const Pose& shapePose, const QueryFilter& filter,
                   const std::function<bool(Collider&)>& found) {
    // Probes come by the dozen per step: the usual one, a capsule along its own up, is built in place.
    std::optional<btCapsuleShape> capsule;
    BulletShapePtr other;
    btCollisionShape* shape = nullptr;
    if (probe.kind == ColliderShape::Kind::Capsule && probe.axis == Axis::Y) {
        // Bullet takes the whole segment between the cap centres: half segment 0.5 and radius 0.3
        // pass 1 and 0.3 before scaling, for a total height of 1.6.
        shape = &capsule.emplace(probe.radius * kLengthScale, 2 * probe.halfSegment * kLengthScale);
    } else {
        other = MakeBulletShape(probe);
        shape = other.get();
    }
    // This object never joins the world, so probing makes no pairs there and the shapes above need
    // only live through this call.
    btCollisionObject object;
    object.setCollisionShape(shape);
    object.setWorldTransform(ToBullet(shapePose));
    btVector3 min, max;
    shape->getAabb(object.getWorldTransform(), min, max);
    OverlapCollector collector(object, filter, found);
    WalkBroadphase(world, min, max, [&](const btBroadphaseProxy& proxy) { return collector.process(&proxy); });
}

}  // namespace engine
