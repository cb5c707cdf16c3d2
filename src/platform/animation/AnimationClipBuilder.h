#pragma once
// Builds a clip from keys given in any order:
//
//   ClipPtr run = AnimationClipBuilder("Run", 0.6f)
//       .Position("Hips", 0.0f, {0, 0.12f, 0})
//       .Position("Hips", 0.3f, {0, 0.14f, 0})
//       .Euler("LeftLeg", 0.0f, {35, 0, 0})
//       .Euler("LeftLeg", 0.3f, {-35, 0, 0})
//       .Event(0.5f, "DefaultRun")
//       .Build();
//
// Faulty data is logged and repaired: a non-positive length becomes 1 s, key times are clamped
// into the clip, event times into 0..1, and events without a method name are dropped.
#include "platform/animation/AnimationClip.h"

#include <string_view>

namespace engine {

class AnimationClipBuilder {
public:
    AnimationClipBuilder(std::string name, float lengthSeconds);

    AnimationClipBuilder& Position(std::string_view bone, float seconds, const Vector3& local);
    AnimationClipBuilder& Rotation(std::string_view bone, float seconds, const Quaternion& local);
    AnimationClipBuilder& Euler(std::string_view bone, float seconds, const Vector3& degrees);
    AnimationClipBuilder& Scale(std::string_view bone, float seconds, const Vector3& local);
    AnimationClipBuilder& Event(float normalizedTime, std::string method);

    ClipPtr Build() const;

private:
    BoneTrack& Track(std::string_view bone);
    float KeyTime(float seconds, std::string_view bone) const;

    AnimationClip clip_;
};

}  // namespace engine
