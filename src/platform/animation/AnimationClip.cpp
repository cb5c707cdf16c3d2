#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Index of the first key later than `seconds` (keys.size() when none is), tried first at the
// hint and just after it.
template <typename T>
std::size_t NextKey(const std::vector<Keyframe<T>>& keys, float seconds, std::size_t hint) {
    // The same partition point as upper_bound's: no later key before it, a later key at it.
    const auto isNext = [&](std::size_t next) {
        return next <= keys.size() && (next == 0 || !(seconds < keys[next - 1].time)) &&
               (next == keys.size() || seconds < keys[next].time);
    };
    if (isNext(hint)) return hint;
    if (isNext(hint + 1)) return hint + 1;
    const auto next = std::upper_bound(keys.begin(), keys.end(), seconds,
                                       [](float t, const Keyframe<T>& key) { return t < key.time; });
    return static_cast<std::size_t>(next - keys.begin());
}

// `blend(next, t)` gives the value at weight t between keys next - 1 and next.
template <typename T, typename Blend>
T Sample(const std::vector<Keyframe<T>>& keys, float seconds, std::size_t& hint, Blend blend) {
    const std::size_t next = NextKey(keys, seconds, hint);
    hint = next;
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;
    const Keyframe<T>& previous = keys[next - 1];
    const float span = keys[next].time - previous.time;
    return blend(next, span > 0 ? (seconds - previous.time) / span : 1.0f);
}

template <typename T>
T Lerp(const std::vector<Keyframe<T>>& keys, float seconds, std::size_t& hint) {
    return Sample(keys, seconds, hint,
                  [&](std::size_t next, float t) { return T::LerpUnclamped(keys[next - 1].value, keys[next].value, t); });
}

template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// True when every key holds the first's value and a blend between two such keys gives it back
// unchanged at any weight. Blends of equal finite values do not depend on the weight (a lerp adds
// zero, a slerp of a unit quaternion with itself normalises it), so a few weights tell.
constexpr float kWeights[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

template <typename T, typename Blend>
bool Constant(const std::vector<Keyframe<T>>& keys, Blend blend) {
    if (keys.empty()) return false;
    const T& first = keys.front().value;
    float components[sizeof(T) / sizeof(float)];
    std::memcpy(components, &first, sizeof(T));
    if (!std::all_of(std::begin(components), std::end(components), [](float c) { return std::isfinite(c); })) {
        return false;
    }
    const bool allEqual =
        std::all_of(keys.begin(), keys.end(), [&](const Keyframe<T>& key) { return SameBits(key.value, first); });
    return allEqual && std::all_of(std::begin(kWeights), std::end(kWeights),
                                   [&](float t) { return SameBits(blend(first, first, t), first); });
}

}  // namespace

Vector3 BoneTrack::PositionAt(float seconds) const {
    TrackCursor fresh;
    return PositionAt(seconds, fresh);
}
Quaternion BoneTrack::RotationAt(float seconds) const {
    TrackCursor fresh;
    return RotationAt(seconds, fresh);
}
Vector3 BoneTrack::ScaleAt(float seconds) const {
    TrackCursor fresh;
    return ScaleAt(seconds, fresh);
}

Vector3 BoneTrack::PositionAt(float seconds, TrackCursor& cursor) const {
    return Lerp(position, seconds, cursor.position);
}
Quaternion BoneTrack::RotationAt(float seconds, TrackCursor& cursor) const {
    return Sample(rotation, seconds, cursor.rotation,
                  [&](std::size_t next, float t) { return rotationSpans[next - 1].At(t); });
}
Vector3 BoneTrack::ScaleAt(float seconds, TrackCursor& cursor) const {
    return Lerp(scale, seconds, cursor.scale);
}

bool BoneTrack::FixedRotationBetween(std::size_t next) const {
    return next > 0 && next < rotation.size() && rotationSpans[next - 1].fixed();
}

void BoneTrack::Prepare() {
    constantPosition = Constant(position, Vector3::LerpUnclamped);
    constantRotation = Constant(rotation, Quaternion::Slerp);
    constantScale = Constant(scale, Vector3::LerpUnclamped);
    rotationSpans.clear();
    for (std::size_t next = 1; next < rotation.size(); ++next) {
        rotationSpans.push_back(RotationSpan::BetweenKeys(rotation[next - 1].value, rotation[next].value));
    }
}

}  // namespace engine
