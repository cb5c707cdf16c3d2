/*
 * Local values are stored, and world values are worked out from them on demand by going up through
 * the parents. A setter that changes bits bumps the local stamp and marks this transform and its
 * descendants stale; the next world read refreshes them. World-space setters first convert to
 * local values through the parent. Reparenting also moves the structure stamp and the activity
 * epoch, then refreshes activation if it flipped.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
Vector3 DivideScale(const Vector3& a, const Vector3& b) {
    // An axis scaled to almost nothing cannot be undone, so it gives 0 instead of infinity: 6 / 2
    // is 3, 6 / 0 is 0.
    auto safe = [](float n, float d) { return std::fabs(d) > 1e-12f ? n / d : 0.0f; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

std::uint64_t g_latestWorldStamp = 0;
std::uint64_t g_latestHierarchyStamp = 0;

// Stores `value`; false when the field held it bit for bit already, so nothing changed.
template <typename Value>
bool Assign(Value& field, const Value& value) {
    if (std::memcmp(&field, &value, sizeof(Value)) == 0) return false;
    field = value;
    return true;
}
}  // namespace

// ---- change tracking ---------------------------------------------------------------------------

void Transform::LocalsChanged() {
    ++localStamp_;
    MarkMoved();
}

void Transform::MarkMoved() {
    // Ten moves without a read between them cost one walk and one stamp.
    if (worldStale_) return;
    worldStale_ = true;
    worldStamp_ = ++g_latestWorldStamp;
    for (Transform* child : children_) child->MarkMoved();
}

void Transform::RefreshWorld() const {
    if (parent_) {
        // This read refreshes stale ancestors from the root down before this transform is marked
        // fresh.
        const WorldValues& up = parent_->world();
        // The position goes through each ancestor's local values, as a point under the parent does.
        world_ = {parent_->TransformPoint(localPosition_), (up.rotation * localRotation_).normalized(),
                  Vector3::Scale(up.scale, localScale_)};
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    worldStale_ = false;
}

std::uint64_t Transform::latestWorldStamp() { return g_latestWorldStamp; }

std::uint64_t Transform::latestHierarchyStamp() { return g_latestHierarchyStamp; }

// ---- values ------------------------------------------------------------------------------------

void Transform::SetLocalPosition(const Vector3& p) {
    if (Assign(localPosition_, p)) LocalsChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    if (Assign(localRotation_, q.normalized())) LocalsChanged();
}

void Transform::SetLocalEulerAngles(const Vector3& e) {
    if (Assign(localRotation_, Quaternion::Euler(e))) LocalsChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
    if (Assign(localScale_, s)) LocalsChanged();
}

void Transform::SetPosition(const Vector3& p) {
    if (Assign(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p)) LocalsChanged();
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    const Quaternion local = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized();
    if (Assign(localRotation_, local)) LocalsChanged();
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotate, then move, and on up to the root: for a root at x = 5 with scale 2 and
    // no rotation, local x = 1 becomes 5 + 2 * 1 = 7.
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes the outermost ancestor first, then each level in the reverse order of TransformPoint:
    // (7 - 5) / 2 = 1 in the same example.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DivideScale(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left.
        if (Assign(localRotation_, (localRotation_ * q).normalized())) LocalsChanged();
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 direction = worldPoint - position();
    // A point within a millionth of a unit gives no usable direction, so the rotation stays.
    if (direction.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Must come before parent_ is cleared, as it stamps the old ancestors that lost a child.
    parent_->gameObject()->StructureChanged();
    parent_ = nullptr;
    ++g_latestHierarchyStamp;
    GameObject::ActivityChanged();
    MarkMoved();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent == this || (newParent && newParent->IsChildOf(this))) return;  // would make a cycle
    // Read before the link changes; afterwards the same calls would give the pose under the new
    // parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = gameObject() && gameObject()->activeInHierarchy();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (gameObject()) gameObject()->StructureChanged();
    ++g_latestHierarchyStamp;
    GameObject::ActivityChanged();
    // Does nothing if DetachFromParent already marked this transform, but a former root is marked
    // only here.
    MarkMoved();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // World scale 6 under a parent of scale 2 gives a local scale of 3.
        SetLocalScale(parent_ ? DivideScale(worldScale, parent_->lossyScale()) : worldScale);
    }
    if (gameObject() && wasActive != gameObject()->activeInHierarchy()) gameObject()->RefreshActivation();
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_) {
        if (child->name() == childName) return child;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped to the list without this transform: with A, B, C, moving A to 2 or to 9 gives B, C,
    // A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    parent_->gameObject()->StructureChanged();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

}  // namespace engine
