#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

namespace {

template <typename T, typename Blend>
T Sample(const std::vector<Keyframe<T>>& keys, float seconds, Blend blend) {
    auto next = std::upper_bound(keys.begin(), keys.end(), seconds,
                                 [](float t, const Keyframe<T>& key) { return t < key.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe<T>& previous = *(next - 1);
    const float span = next->time - previous.time;
    return blend(previous.value, next->value, span > 0 ? (seconds - previous.time) / span : 1.0f);
}

}  // namespace

Vector3 BoneTrack::PositionAt(float seconds) const { return Sample(position, seconds, Vector3::LerpUnclamped); }
Quaternion BoneTrack::RotationAt(float seconds) const { return Sample(rotation, seconds, Quaternion::Slerp); }
Vector3 BoneTrack::ScaleAt(float seconds) const { return Sample(scale, seconds, Vector3::LerpUnclamped); }

}  // namespace engine
