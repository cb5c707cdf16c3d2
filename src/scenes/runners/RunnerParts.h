#pragma once
// What the player and the enemies are built of alike, with every Runner reference that is scene
// data: the posed model (the root's first child) and its AnimationFunction, the body (a rigid
// body and a capsule on the runner layer), the probe points, the hit-point bar, the status
// effects and the ghost-trail template.
#include "runners/AnimationFunction.h"
#include "runners/Runner.h"
#include "scenes/art/RunnerRig.h"
#include "scenes/runners/HpBar.h"

struct RunnerParts {
    Art::RunnerModel model;
    AnimationFunction* events = nullptr;  // on the model; which runner it serves is the caller's to set
    HpBar hpBar;
};

// `root` carries `runner` and has no children yet.
RunnerParts BuildRunnerParts(engine::GameObject* root, Runner& runner, const Art::RunnerLook& look,
                             const engine::Color& hpColor, engine::GameObject* ghostTemplate);
