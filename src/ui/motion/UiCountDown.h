#pragma once
// A 3-2-1 countdown that runs each time its object is enabled: each digit starts big in full
// colour, shrinks into place and fades; after the third the object hides itself. The whole
// countdown takes 3 s.
// Scene data: `timeCountDown` carries the digit's text and outline; child 1 of the component's
// object carries the image behind it.
#include "platform/scene/Component.h"
#include "platform/schedule/Coroutine.h"
#include "platform/scene/Transform.h"

#include <vector>

class UiCountDown : public engine::Cloneable<UiCountDown> {
public:
    engine::Ref<engine::Transform> timeCountDown;

    void OnEnable() override;

private:
    engine::Coroutine CountDown();
    void FadeDigit();
    void ResetDigit();
    void StopDigitTweens();

    std::vector<int> digitTweens_;  // the shown digit's fades and landing
};
