/*
 * Collects keys and events in a private clip in the order they arrive, then copies, sorts and
 * prepares the copy in Build. Times are checked as each key or event is added, key times against
 * the length the constructor settled, while ordering waits for Build. Build leaves the collected
 * clip as it was, so a builder can take more keys and build again without changing clips already
 * handed out.
 */
#include "platform/animation/AnimationClipBuilder.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

template <typename T>
void SortByTime(std::vector<T>& items, float T::*time) {
    // Stable, so keys at one time keep the order they were added: with two at 0.3 s, a sample at
    // exactly 0.3 gives the later one.
    std::stable_sort(items.begin(), items.end(), [time](const T& a, const T& b) { return a.*time < b.*time; });
}

}  // namespace

AnimationClipBuilder::AnimationClipBuilder(std::string name, float lengthSeconds) {
    clip_.name_ = std::move(name);
    // Written as a negation so that NaN, which fails every comparison, is caught as well.
    if (!(lengthSeconds > 0) || !std::isfinite(lengthSeconds)) {
        Log::Info("animation clip '{}': length {} is not positive; using 1 s", clip_.name_, lengthSeconds);
        lengthSeconds = 1;
    }
    clip_.length_ = lengthSeconds;
}

// The reference holds only until another bone's track is added, since growing the vector may move
// its elements.
BoneTrack& AnimationClipBuilder::Track(std::string_view bone) {
    for (BoneTrack& track : clip_.tracks_) {
        if (track.bone == bone) return track;
    }
    BoneTrack& track = clip_.tracks_.emplace_back();
    track.bone = std::string(bone);
    return track;
}

float AnimationClipBuilder::KeyTime(float seconds, std::string_view bone) const {
    if (seconds >= 0 && seconds <= clip_.length_) return seconds;
    // NaN also fails the range test above and would pass through clamp unchanged, so it becomes 0;
    // in a 0.6 s clip, 0.7 becomes 0.6.
    const float clamped = std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, clip_.length_);
    Log::Info("animation clip '{}': key of '{}' at {} s lies outside the clip; moved to {} s", clip_.name_, bone,
              seconds, clamped);
    return clamped;
}

AnimationClipBuilder& AnimationClipBuilder::Position(std::string_view bone, float seconds, const Vector3& local) {
    const float time = KeyTime(seconds, bone);
    Track(bone).position.push_back({time, local});
    return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Rotation(std::string_view bone, float seconds, const Quaternion& local) {
    const float time = KeyTime(seconds, bone);
    Track(bone).rotation.push_back({time, local.normalized()});
    return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Euler(std::string_view bone, float seconds, const Vector3& degrees) {
    return Rotation(bone, seconds, Quaternion::Euler(degrees));
}

AnimationClipBuilder& AnimationClipBuilder::Scale(std::string_view bone, float seconds, const Vector3& local) {
    const float time = KeyTime(seconds, bone);
    Track(bone).scale.push_back({time, local});
    return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Event(float normalizedTime, std::string method) {
    if (method.empty()) {
        Log::Info("animation clip '{}': event at {} has no method name; dropped", clip_.name_, normalizedTime);
        return *this;
    }
    if (!(normalizedTime >= 0 && normalizedTime <= 1)) {
        const float clamped = std::isnan(normalizedTime) ? 0.0f : std::clamp(normalizedTime, 0.0f, 1.0f);
        Log::Info("animation clip '{}': event '{}' at {} lies outside 0..1; moved to {}", clip_.name_, method,
                  normalizedTime, clamped);
        normalizedTime = clamped;
    }
    clip_.events_.push_back({normalizedTime, std::move(method)});
    return *this;
}

ClipPtr AnimationClipBuilder::Build() const {
    auto clip = std::make_shared<AnimationClip>(clip_);
    for (BoneTrack& track : clip->tracks_) {
        SortByTime(track.position, &Keyframe<Vector3>::time);
        SortByTime(track.rotation, &Keyframe<Quaternion>::time);
        SortByTime(track.scale, &Keyframe<Vector3>::time);
        // Must follow the sorts, because it builds a span for each pair of neighbouring rotation
        // keys.
        track.Prepare();
    }
    SortByTime(clip->events_, &AnimationEvent::normalizedTime);
    return clip;
}

}  // namespace engine
