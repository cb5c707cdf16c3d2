#pragma once
// Position, rotation and scale relative to the parent, with ordered children.
//
// World values are kept from one read to the next and worked out again only after the transform
// or an ancestor changed, by the same arithmetic as a fresh computation, so a kept value is
// bit-identical to a recomputed one.
#include "platform/math/Quaternion.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class Space { World, Self };

class Transform final : public Cloneable<Transform> {
public:
    Transform() = default;
    // Hierarchy links are rebuilt by the clone, not copied.
    Transform(const Transform& other)
        : Cloneable(other), localPosition_(other.localPosition_), localRotation_(other.localRotation_),
          localScale_(other.localScale_) {}

    // Local values.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);

    // World values.
    Vector3 position() const { return world().position; }
    void SetPosition(const Vector3& p);
    Quaternion rotation() const { return world().rotation; }
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    // Product of the scales up the hierarchy (exact without rotated, non-uniformly scaled parents).
    Vector3 lossyScale() const { return world().scale; }

    // Change tracking for code that mirrors transforms elsewhere (physics, rendering): the stamp
    // changes whenever the world values may have, through a local value or the parent of this
    // transform or of an ancestor. An unchanged stamp means unchanged world values.
    std::uint64_t worldStamp() const {
        world();  // fresh values first: only a fresh transform takes a new stamp when next marked
        return worldStamp_;
    }
    // The newest stamp of any transform: while it stays the same, no transform's stamp changed.
    static std::uint64_t latestWorldStamp();
    // Changes whenever a local value changes; the parent plays no part.
    std::uint64_t localStamp() const { return localStamp_; }
    // Changes whenever any transform's parent does: while it stays the same, every transform
    // has the parent it had.
    static std::uint64_t latestHierarchyStamp();

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(rotation()) * world; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(std::string_view childName) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;

private:
    friend class World;
    struct WorldValues {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    void DetachFromParent();
    const WorldValues& world() const {
        if (worldStale_) RefreshWorld();
        return world_;
    }
    void RefreshWorld() const;
    // Call after a local value changed (setting one to the bits it holds is no change).
    void LocalsChanged();
    // Call after the world values may have changed (a local value or the parent).
    void MarkMoved();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // A stale transform's descendants are stale too, so marking stops at the first stale one;
    // a refresh refreshes the ancestors first to keep it so.
    mutable WorldValues world_;
    mutable bool worldStale_ = true;
    std::uint64_t worldStamp_ = 0;
    std::uint64_t localStamp_ = 0;
};

}  // namespace engine
