#pragma once
// Pointer events of the UI. A component receives them by implementing a handler interface; an
// event goes to the topmost raycast target under the pointer, or to its nearest parent that has a
// handler for it. Down starts a press. Drag follows a held press every frame after the down, and
// up ends it; both go where the down went, wherever the pointer is. Click follows an up that lands
// on the same click handler as the down.
#include "platform/math/Vector.h"

namespace engine {

struct PointerEventData {
    Vector2 position;       // UI world coordinates: screen pixels, origin bottom-left, y up
    Vector2 pressPosition;  // where the press started
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

}  // namespace engine
