/*
 * Computes an element's size from its anchors and its parent's size, and corrects its local
 * position when that parent size changes. Sizes are not stored: size() climbs the parents each
 * time, while FollowBelow hands them down so a layout pass climbs only once for its root. Each
 * element remembers the parent and parent size its position was last placed against, and
 * FollowParent works from the difference.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"

#include <cstring>

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

std::uint64_t g_latestLayoutStamp = 0;
}  // namespace

// The copy keeps the remembered parent and size: under the same parent it goes on following from
// there, and under another one FollowParent takes its position as already placed.
RectTransform::RectTransform(const RectTransform& other)
    : Cloneable(other), anchorMin_(other.anchorMin_), anchorMax_(other.anchorMax_), pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_), laidOutParent_(other.laidOutParent_), laidOutParentSize_(other.laidOutParentSize_) {
    NoteLayoutChange();
}

std::uint64_t RectTransform::latestLayoutStamp() { return g_latestLayoutStamp; }

void RectTransform::NoteLayoutChange() { ++g_latestLayoutStamp; }

void RectTransform::Assign(Vector2& field, Vector2 value) {
    // By bits, a NaN written again is no change, though == would report one every time.
    if (std::memcmp(&field, &value, sizeof(Vector2)) == 0) return;
    field = value;
    NoteLayoutChange();
}

RectTransform* RectTransform::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* existing = object->GetComponent<RectTransform>()) return existing;
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* parent = parentRect();
    return parent ? parent->size() : Vector2{};
}

// Anchors 0 and 1 with a delta of -20 in a parent 300 wide give 280; equal anchors cancel the
// parent's part.
Vector2 RectTransform::SizeIn(Vector2 parentSize) const { return sizeDelta_ + Mul(anchorMax_ - anchorMin_, parentSize); }

Vector2 RectTransform::size() const { return SizeIn(ParentSize()); }

Vector2 RectTransform::ReferenceSize() const {
    if (RectTransform* parent = parentRect()) return sizeDelta_ + Mul(anchorMax_ - anchorMin_, parent->ReferenceSize());
    // The climb ends at the topmost element, so a Canvas nested under another element does not
    // count as the reference.
    return GetComponent<Canvas>() ? Canvas::kReferenceResolution : sizeDelta_;
}

UiRect RectTransform::rect() const {
    const Vector2 s = size();
    // Size 100 with pivot 0.5 spans -50 to 50; with pivot 0 it spans 0 to 100.
    return {Mul(pivot_, s) * -1.0f, Mul(Vector2{1, 1} - pivot_, s)};
}

// Solves size() for the delta with the parent's present size, so an element with separated anchors
// still resizes with its parent later.
void RectTransform::SetSize(Vector2 wanted) { SetSizeDelta(wanted - Mul(anchorMax_ - anchorMin_, ParentSize())); }

void RectTransform::Stretch() {
    SetAnchorMin({0, 0});
    SetAnchorMax({1, 1});
    SetSizeDelta({0, 0});
    // Must follow the anchors, because the anchor point is computed from them.
    SetAnchoredPosition({0, 0});
}

Vector2 RectTransform::AnchorPoint(Vector2 parentSize) const {
    RectTransform* parent = parentRect();
    if (!parent) return {};
    // Anchors at 1 in a parent 400 wide with pivot 0.5 give (1 - 0.5) * 400 = 200, measured from
    // the parent's pivot.
    return Mul(Lerp(anchorMin_, anchorMax_, pivot_) - parent->pivot_, parentSize);
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = transform()->localPosition();
    return Vector2{local.x, local.y} - AnchorPoint(ParentSize());
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector2 p = AnchorPoint(ParentSize()) + position;
    const Vector3 local = transform()->localPosition();
    transform()->SetLocalPosition({p.x, p.y, local.z});
    // Without this the next layout would shift the new position by a size change it already takes
    // into account.
    NoteParent();
}

void RectTransform::NoteParent() {
    const RectTransform* parent = parentRect();
    NoteParent(parent, parent ? parent->size() : Vector2{});
}

void RectTransform::NoteParent(const RectTransform* parent, Vector2 parentSize) {
    if (laidOutParent_.get() != transform()->parent()) laidOutParent_ = transform()->parent();
    // Without a parent element the size is left empty, which FollowParent later reads as never
    // laid out.
    laidOutParentSize_ = parent ? std::optional(parentSize) : std::nullopt;
}

void RectTransform::FollowParentsBelow(const Transform& root) {
    RectTransform* rootRect = root.gameObject()->GetComponent<RectTransform>();
    FollowBelow(root, rootRect, rootRect ? rootRect->size() : Vector2{});
}

void RectTransform::FollowBelow(const Transform& node, RectTransform* nodeRect, Vector2 nodeSize) {
    const Vector2 parentSize = nodeRect ? nodeSize : Vector2{};
    for (const Transform* child : node.children()) {
        RectTransform* rect = child->gameObject()->GetComponent<RectTransform>();
        if (rect) rect->FollowParent(nodeRect, parentSize);
        // A child that is no UI element passes null on, so the elements directly under it have
        // nothing to follow, in line with parentRect().
        FollowBelow(*child, rect, rect ? rect->SizeIn(parentSize) : Vector2{});
    }
}

void RectTransform::FollowParent(const RectTransform* parent, Vector2 parentSize) {
    const bool sameParent = laidOutParent_.get() == transform()->parent();
    if (!parent || (!sameParent && laidOutParentSize_)) {
        // Nothing to follow, or re-parented: the local position already refers to the new parent.
        NoteParent(parent, parentSize);
        return;
    }
    // Never laid out against this parent: placed for the reference canvas.
    const Vector2 before = laidOutParentSize_ ? *laidOutParentSize_ : parent->ReferenceSize();
    const Vector2 now = parentSize;
    if (before != now) {
        // Anchored at 1 with a parent pivot of 0.5, an element whose parent grows from 1080 to
        // 1200 moves by 0.5 * 120 = 60; anchored at the parent's pivot, it stays put.
        const Vector2 shift = Mul(Lerp(anchorMin_, anchorMax_, pivot_) - parent->pivot_, now - before);
        transform()->SetLocalPosition(transform()->localPosition() + Vector3{shift.x, shift.y, 0});
    }
    NoteParent(parent, parentSize);
}

GameObject* CreateUiObject(std::string name, Transform* parent, Vector2 size) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    // The default anchors coincide, so this delta is the element's full size whatever the
    // parent's.
    RectTransform::Of(object)->SetSizeDelta(size);
    return object;
}

}  // namespace engine
