#pragma once
// The runner animator's parameter names under the game's own field names. The code drives three
// of them: the integer "jump", the trigger "slide" and the integer "wallclimb".
#include "runners/RunnerAnimatorNames.h"

struct AnimParameter {
    static constexpr std::string_view jump = RunnerAnimator::Parameter::Jump;
    static constexpr std::string_view nhayxa = RunnerAnimator::Parameter::LongJump;
    static constexpr std::string_view slide = RunnerAnimator::Parameter::Slide;
    static constexpr std::string_view vuotrao = RunnerAnimator::Parameter::Hurdle;
    static constexpr std::string_view run = RunnerAnimator::Parameter::RunFlag;
    static constexpr std::string_view wallclimb = RunnerAnimator::Parameter::WallClimb;
};
