#pragma once
// Position, rotation and scale relative to the parent, with ordered children.
#include "platform/math/Quaternion.h"
#include "platform/scene/Component.h"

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
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) { localRotation_ = q.normalized(); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { localRotation_ = Quaternion::Euler(e); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { localScale_ = s; }

    // World values.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    // Product of the scales up the hierarchy (exact without rotated, non-uniformly scaled parents).
    Vector3 lossyScale() const;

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
    void DetachFromParent();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
