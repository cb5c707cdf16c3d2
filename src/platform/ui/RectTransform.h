#pragma once
// Layout of a UI element: a rectangle around the Transform's local position.
//
// The Transform stays the truth for position, rotation and scale (tweens and world positions work
// as anywhere else): an element's local position is its pivot's offset from its parent's pivot, in
// reference units. Anchors say which point of the parent the element holds on to and how its size
// follows the parent's: when the parent's size changes (another screen shape, a stretched parent
// following it), the element moves by its anchor's share of that change, so an element anchored to
// the top-left corner keeps its distance to that corner. Layouts are authored for the 1080 × 1920
// reference canvas: an element laid out for the first time is taken to have been placed there.
#include "platform/scene/GameObject.h"
#include "platform/ui/UiRect.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class RectTransform final : public Cloneable<RectTransform> {
public:
    RectTransform() { NoteLayoutChange(); }
    RectTransform(const RectTransform& other);
    ~RectTransform() override { NoteLayoutChange(); }

    // Fractions of the parent's rect.
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { Assign(anchorMin_, anchor); }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { Assign(anchorMax_, anchor); }
    // Both anchors at one point of the parent: the element keeps its size whatever the parent's.
    void SetAnchors(Vector2 anchor) {
        SetAnchorMin(anchor);
        SetAnchorMax(anchor);
    }
    // Fraction of the own rect that sits at the local position.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { Assign(pivot_, pivot); }
    // Size beyond what the anchors span of the parent.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { Assign(sizeDelta_, size); }

    // Changes whenever an element is made or removed anywhere or one of its values above changes:
    // while it and Transform::latestHierarchyStamp() stay the same, a layout moves nothing.
    static std::uint64_t latestLayoutStamp();

    // The RectTransform of `object`, added when it has none.
    static RectTransform* Of(GameObject* object);
    // The parent's RectTransform, if the parent is a UI element.
    RectTransform* parentRect() const;

    Vector2 size() const;
    // The own rectangle in local space, around the pivot.
    UiRect rect() const;
    void SetSize(Vector2 size);
    // Anchors at both corners of the parent, filling it exactly.
    void Stretch();

    // The pivot's offset from the anchor point (the anchors' point at the pivot's fraction).
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // Moves every element under `root` (not `root` itself), active or not, by its anchors' share
    // of its parent's size change since the last layout; parents go first, so each child follows
    // its parent's final size.
    static void FollowParentsBelow(const Transform& root);

private:
    // One level of FollowParentsBelow: the children of `node`, whose element (if any) and its size.
    static void FollowBelow(const Transform& node, RectTransform* nodeRect, Vector2 nodeSize);
    void FollowParent(const RectTransform* parent, Vector2 parentSize);
    Vector2 ParentSize() const;
    Vector2 SizeIn(Vector2 parentSize) const;
    Vector2 AnchorPoint(Vector2 parentSize) const;
    // The size this element would have on the reference canvas.
    Vector2 ReferenceSize() const;
    void NoteParent();
    void NoteParent(const RectTransform* parent, Vector2 parentSize);
    static void NoteLayoutChange();
    // Stores `value`, noting a change unless the field held it bit for bit.
    static void Assign(Vector2& field, Vector2 value);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // The parent (and its size) that the local position was last laid out against.
    Ref<Transform> laidOutParent_;
    std::optional<Vector2> laidOutParentSize_;
};

// A new UI object with a RectTransform of `size` under `parent`.
GameObject* CreateUiObject(std::string name, Transform* parent, Vector2 size = {100, 100});

}  // namespace engine
