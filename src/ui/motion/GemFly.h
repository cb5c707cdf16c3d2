#pragma once
// A gem picture that flies from a world position to a UI target and makes the target pop. It
// credits nothing (UIController's own flight does that).
#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

class GemFly : public engine::Cloneable<GemFly> {
public:
    engine::Ref<engine::Canvas> canvasScaler;
    engine::Ref<engine::GameObject> star;    // the flying picture's template
    engine::Ref<engine::GameObject> EndPos;  // the target

    void StarFly(const engine::Vector3& worldPosition);
};

// Where a world position shows on `canvas`: the main camera's viewport point times the canvas's
// pixel size (origin bottom-left). The screen middle when there is no main camera.
engine::Vector3 CanvasPointOf(const engine::Vector3& worldPosition, const engine::Canvas& canvas);

// Restarts the "starFever" pop of a counter's animator and its first child's burst.
void PlayStarFever(engine::GameObject& target);
