#pragma once
// What the physics world keeps for each active collider and body. Both are physics actors: the
// thing a Bullet object stands for, reached from Bullet through the object's user pointer.
#include "platform/physics/ColliderShape.h"
#include "platform/physics/Pose.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class BulletBody;
class BulletObject;
class Collider;
class Rigidbody;
class Transform;
struct BodySlot;

struct PhysicsActor {
    virtual ~PhysicsActor() = default;
    // The collider behind a contact or hit; `part` is the child index within a body's compound
    // shape, -1 for a shape that is not a compound.
    virtual Collider* ColliderAt(int part) const = 0;
    // The body this actor moves with, if any.
    virtual const BodySlot* body() const = 0;
    virtual bool isTrigger() const = 0;
    virtual bool isDynamic() const = 0;
    virtual int layer() const = 0;
};

// Static solids and every trigger have a Bullet object of their own; a solid on a body is a part
// of the body's compound shape instead.
struct ColliderSlot final : PhysicsActor {
    explicit ColliderSlot(Collider& c);
    ~ColliderSlot() override;

    Collider* ColliderAt(int) const override { return collider; }
    const BodySlot* body() const override { return owner; }
    bool isTrigger() const override { return trigger; }
    bool isDynamic() const override { return false; }
    int layer() const override;
    // Where this part's shape sits within `body` now.
    Pose PoseWithin(const BodySlot& body) const;
    bool onBodyObject() const;  // a part on the body's own object cannot move within it

    Collider* collider;
    const Transform* transform;  // the collider's, kept at hand for the sync
    BodySlot* owner = nullptr;
    std::unique_ptr<BulletObject> object;
    bool placed = false;
    bool trigger = false;  // as placed
    bool badPoseLogged = false;
    ColliderShape shape;  // as placed, built with the lossy scale below
    Vector3 lastScale;
    Pose lastPose;   // of the collider's object, as last given to Bullet
    Pose lastLocal;  // parts only: the shape's pose within the body
    // The transform's world stamp when the sync last found it in step with the above.
    std::optional<std::uint64_t> syncedStamp;
};

struct BodySlot final : PhysicsActor {
    explicit BodySlot(Rigidbody& r);
    ~BodySlot() override;

    Collider* ColliderAt(int part) const override;
    const BodySlot* body() const override { return this; }
    bool isTrigger() const override { return false; }
    bool isDynamic() const override;
    int layer() const override;

    Rigidbody* rigidbody;
    const Transform* transform;  // the body's, kept at hand for the sync
    std::unique_ptr<BulletBody> proxy;
    // Compound children in order; a part that left since the last rebuild is null.
    std::vector<ColliderSlot*> parts;
    bool partsDirty = false;
    bool badPoseLogged = false;
    Pose lastPose;  // of the body's object, as last given to or read from Bullet
    // The transform's world stamp when lastPose was last matched against it.
    std::optional<std::uint64_t> syncedStamp;
};

// A layer outside 0–31 counts as "Default".
int ValidLayer(int layer);

}  // namespace engine
