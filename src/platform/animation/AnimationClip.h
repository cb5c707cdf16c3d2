#pragma once
// A named clip: keyframed bone locals (linear position and scale, slerped rotation) and events
// at normalised times. Immutable once built, so controllers and animators share it.
#include "platform/math/RotationSpan.h"
#include "platform/math/Quaternion.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

template <typename T>
struct Keyframe {
    float time = 0;  // seconds into the clip
    T value{};
};

// Where the last sample of each channel of a track fell among its keys: a playhead moving on
// mostly finds the next sample between the same two keys, or the two after them.
struct TrackCursor {
    std::size_t position = 0, rotation = 0, scale = 0;
};

// One bone's keys. An empty channel leaves that part of the bone alone, so game code or a tween
// may own it (a root bone keyed only in position keeps the rotation the game gives it).
struct BoneTrack {
    std::string bone;
    std::vector<Keyframe<Vector3>> position;
    std::vector<Keyframe<Quaternion>> rotation;
    std::vector<Keyframe<Vector3>> scale;
    // Channels that sample to their first key's value, bit for bit, at every time (the clip
    // builder finds them): a bone still holding what such a channel last wrote needs no write.
    bool constantPosition = false, constantRotation = false, constantScale = false;
    // Per pair of neighbouring rotation keys, the slerp between them (rotationSpans[i]: keys i, i+1).
    std::vector<RotationSpan> rotationSpans;

    // Before the first key the first holds, after the last the last holds.
    Vector3 PositionAt(float seconds) const;
    Quaternion RotationAt(float seconds) const;
    Vector3 ScaleAt(float seconds) const;
    // The same values, starting the key search from where the cursor's last sample fell.
    Vector3 PositionAt(float seconds, TrackCursor& cursor) const;
    Quaternion RotationAt(float seconds, TrackCursor& cursor) const;
    Vector3 ScaleAt(float seconds, TrackCursor& cursor) const;
    // True when a sample that found `next` as its next rotation key (TrackCursor::rotation) lies
    // between two keys that give one rotation at every weight.
    bool FixedRotationBetween(std::size_t next) const;
    // Finds the constant channels and the rotation spans; called once the keys are sorted.
    void Prepare();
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
