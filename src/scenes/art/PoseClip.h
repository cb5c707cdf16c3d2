#pragma once
// Clips written as a few whole-body poses. A pose names only the bones it turns (a later turn of a
// bone overrides an earlier one); every other bone is keyed at rest, so no clip leaves a bone
// where the previous one put it. A looping clip ends on its first pose.
#include "scenes/art/RunnerSkeleton.h"

#include "platform/animation/AnimationClip.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace Art {

struct Turn {
    Bone bone;
    engine::Vector3 euler;  // degrees, from rest
};

struct Pose {
    float at;  // 0..1 through the clip
    std::vector<Turn> turns;
    engine::Vector3 hips{};    // from the hips' rest position: crouches and bounces
    engine::Vector3 motion{};  // the whole body away from the runner root
};

struct ClipEvent {
    float at;  // 0..1 through the clip
    std::string_view method;
};

struct ClipDesign {
    std::string_view name;
    float seconds;
    bool loop;
    std::vector<Pose> poses;
    std::vector<ClipEvent> events{};
};

// The right side's turns, the same turns mirrored onto the left side, and the middle's.
std::vector<Turn> Symmetric(std::initializer_list<Turn> rightSide, std::initializer_list<Turn> middle = {});

// The pose with left and right swapped, at another time: the second half of a stride.
Pose Mirrored(const Pose& pose, float at);
// The pose at another time.
Pose At(Pose pose, float at);

engine::ClipPtr BuildClip(const ClipDesign& design);

}  // namespace Art
