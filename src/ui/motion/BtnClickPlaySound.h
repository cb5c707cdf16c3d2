#pragma once
// Press feedback of a button: it shrinks to 0.85 while held and grows back on release. A button
// at scale 0 (an element that has not popped in yet) stays as it is.
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

class BtnClickPlaySound : public engine::Cloneable<BtnClickPlaySound>,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

private:
    void ScaleTo(float scale);
    int tween_ = 0;
};
