#include "platform/animation/SkeletonBinding.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void BindDepthFirst(const Transform& parent, const std::vector<std::string>& names, std::vector<Ref<Transform>>& bones,
                    size_t& missing) {
    for (Transform* child : parent.children()) {
        if (missing == 0) return;
        for (size_t i = 0; i < names.size(); ++i) {
            if (!bones[i] && names[i] == child->name()) {
                bones[i] = child;
                --missing;
                break;
            }
        }
        BindDepthFirst(*child, names, bones, missing);
    }
}

}  // namespace

void SkeletonBinding::Clear() {
    bones_.clear();
    bound_ = false;
    writtenState_ = nullptr;
}

std::vector<std::string> SkeletonBinding::Bind(const Transform& root, const std::vector<std::string>& names) {
    bones_.assign(names.size(), nullptr);
    writtenState_ = nullptr;
    size_t missing = names.size();
    BindDepthFirst(root, names, bones_, missing);
    bound_ = true;
    std::vector<std::string> notFound;
    for (size_t i = 0; i < names.size(); ++i) {
        if (!bones_[i]) notFound.push_back(names[i]);
    }
    return notFound;
}

bool SkeletonBinding::StillHolds(const AnimatorState& state, double normalizedTime) const {
    if (&state != writtenState_ || normalizedTime != writtenTime_) return false;
    for (size_t i = 0; i < bones_.size(); ++i) {
        // A bone gone since is skipped by a write as well.
        const Transform* bone = bones_[i].get();
        if (writtenStamps_[i] != 0 && bone && bone->localStamp() != writtenStamps_[i]) return false;
    }
    return true;
}

void SkeletonBinding::WritePose(const AnimatorState& state, double normalizedTime) {
    if (!state.clip || StillHolds(state, normalizedTime)) return;
    const double phase =
        state.loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0, 1.0);
    const float seconds = static_cast<float>(phase) * state.clip->length();
    const std::vector<BoneTrack>& tracks = state.clip->tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        Transform* bone = bones_[state.trackBones[i]].get();
        if (!bone) continue;
        const BoneTrack& track = tracks[i];
        if (!track.position.empty()) bone->SetLocalPosition(track.PositionAt(seconds));
        if (!track.rotation.empty()) bone->SetLocalRotation(track.RotationAt(seconds));
        if (!track.scale.empty()) bone->SetLocalScale(track.ScaleAt(seconds));
    }
    writtenStamps_.assign(bones_.size(), 0);
    for (size_t i = 0; i < tracks.size(); ++i) {
        const size_t index = static_cast<size_t>(state.trackBones[i]);
        if (const Transform* bone = bones_[index].get()) writtenStamps_[index] = bone->localStamp();
    }
    writtenState_ = &state;
    writtenTime_ = normalizedTime;
}

}  // namespace engine
