#pragma once
// A named clip: keyframed bone locals (linear position and scale, slerped rotation) and events
// at normalised times. Immutable once built, so controllers and animators share it.
#include "platform/math/Quaternion.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

template <typename T>
struct Keyframe {
    float time = 0;  // seconds into the clip
    T value{};
};

// One bone's keys. An empty channel leaves that part of the bone alone, so game code or a tween
// may own it (a root bone keyed only in position keeps the rotation the game gives it).
struct BoneTrack {
    std::string bone;
    std::vector<Keyframe<Vector3>> position;
    std::vector<Keyframe<Quaternion>> rotation;
    std::vector<Keyframe<Vector3>> scale;

    // Before the first key the first holds, after the last the last holds.
    Vector3 PositionAt(float seconds) const;
    Quaternion RotationAt(float seconds) const;
    Vector3 ScaleAt(float seconds) const;
};

struct AnimationEvent {
    float normalizedTime = 0;  // 0..1 through the clip
    std::string method;        // the name receivers are called with
};

class AnimationClip {
public:
    const std::string& name() const { return name_; }
    float length() const { return length_; }
    const std::vector<BoneTrack>& tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& events() const { return events_; }  // by time

private:
    friend class AnimationClipBuilder;
    std::string name_;
    float length_ = 1;
    std::vector<BoneTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
