#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

template <typename T, typename Blend>
T Sample(const std::vector<Keyframe<T>>& keys, float seconds, Blend blend) {
    auto next = std::upper_bound(keys.begin(), keys.end(), seconds,
                                 [](float t, const Keyframe<T>& key) { return t < key.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe<T>& previous = *(next - 1);
    if (previous.heldToNext) return *previous.heldToNext;
    const float span = next->time - previous.time;
    return blend(previous.value, next->value, span > 0 ? (seconds - previous.time) / span : 1.0f);
}

// A blend of a value with itself comes out the same at any point between the keys; it is kept
// only when it does, bit for bit, so a held stretch samples exactly as a blend would.
template <typename T, typename Blend>
void NoteHeld(std::vector<Keyframe<T>>& keys, Blend blend) {
    const auto same = [](const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; };
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        keys[i].heldToNext.reset();
        const T& value = keys[i].value;
        if (!same(value, keys[i + 1].value)) continue;
        const T start = blend(value, value, 0.0f);
        if (same(start, blend(value, value, 0.5f)) && same(start, blend(value, value, 1.0f))) keys[i].heldToNext = start;
    }
}

}  // namespace

void BoneTrack::NoteHeldStretches() {
    NoteHeld(position, Vector3::LerpUnclamped);
    NoteHeld(rotation, Quaternion::Slerp);
    NoteHeld(scale, Vector3::LerpUnclamped);
}

Vector3 BoneTrack::PositionAt(float seconds) const { return Sample(position, seconds, Vector3::LerpUnclamped); }
Quaternion BoneTrack::RotationAt(float seconds) const { return Sample(rotation, seconds, Quaternion::Slerp); }
Vector3 BoneTrack::ScaleAt(float seconds) const { return Sample(scale, seconds, Vector3::LerpUnclamped); }

}  // namespace engine
