#pragma once
// Sits on a runner's model (the runner's first child): receives the model's animation events and
// keeps the ground marker under the runner.
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

class AnimationFunction : public engine::Cloneable<AnimationFunction> {
public:
    engine::Ref<engine::Transform> transformCircle;  // ground marker shown during play
};
