#pragma once
// An on-screen stick. It sits on an area that is a raycast target: where the pointer goes down in
// the area, the ring appears under the thumb; while the press is held the handle follows the
// pointer, held inside the ring, and the axes give its offset as a fraction of the ring's radius.
// On release the axes return to 0 and the ring hides.
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Joystick final : public Cloneable<Joystick>,
                       public IPointerDownHandler,
                       public IDragHandler,
                       public IPointerUpHandler {
public:
    Ref<RectTransform> ring;    // shown while held; its width is the stick's reach
    Ref<RectTransform> handle;  // moves inside the ring; a child of it

    float Horizontal() const { return axes_.x; }  // -1 (left) to 1 (right)
    float Vertical() const { return axes_.y; }    // -1 (down) to 1 (up)
    bool held() const { return held_; }

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

private:
    void Follow(Vector2 pointer);
    void Release();

    Vector2 axes_;
    bool held_ = false;
};

}  // namespace engine
