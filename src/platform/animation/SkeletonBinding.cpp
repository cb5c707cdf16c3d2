/*
 * Resolves bone names to Transforms once, then writes clip samples into them while skipping writes
 * that would change nothing. Bind has to run before WritePose, which uses each track's bone index
 * to reach both the bone and its marks. Those marks are the bone's stamp and the track that wrote
 * it; a differing stamp shows that something else has set the bone since, and its channels are
 * written again.
 */
#include "platform/animation/SkeletonBinding.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Fills each slot at most once and gives each Transform to at most one slot, so a name listed
// twice takes the first two matches. `missing` counts the slots still empty and ends the walk at
// zero. The starting parent itself is not matched.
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
    Forget();
}

// A null writtenState_ matches no state, so the next WritePose also rebuilds cursors_, which need
// no clearing here.
void SkeletonBinding::Forget() {
    writtenState_ = nullptr;
    writtenStamps_.clear();
    writtenTracks_.clear();
}

std::vector<std::string> SkeletonBinding::Bind(const Transform& root, const std::vector<std::string>& names) {
    bones_.assign(names.size(), nullptr);
    Forget();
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
    for (int index : state.trackBones) {
        // A bone gone since is skipped by a write as well.
        const Transform* bone = bones_[static_cast<size_t>(index)].get();
        const std::uint64_t written = writtenStamps_[static_cast<size_t>(index)];
        if (written != 0 && bone && bone->localStamp() != written) return false;
    }
    return true;
}

// Indexes the marks and dereferences the bone unchecked, so call it only after the marks are sized
// and the bone is known to exist.
bool SkeletonBinding::Holds(size_t bone, const BoneTrack& track) const {
    return writtenTracks_[bone] == &track && writtenStamps_[bone] != 0 &&
           bones_[bone]->localStamp() == writtenStamps_[bone];
}

void SkeletonBinding::WritePose(const AnimatorState& state, double normalizedTime) {
    if (!state.clip || StillHolds(state, normalizedTime)) return;
    // At time 2.25 a loop gives phase 0.25, which is 1 second into a 4-second clip, while a
    // one-shot is held at 1.
    const double phase =
        state.loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0, 1.0);
    const float seconds = static_cast<float>(phase) * state.clip->length();
    const std::vector<BoneTrack>& tracks = state.clip->tracks();
    if (&state != writtenState_) cursors_.assign(tracks.size(), {});
    writtenStamps_.resize(bones_.size(), 0);
    writtenTracks_.resize(bones_.size(), nullptr);
    for (size_t i = 0; i < tracks.size(); ++i) {
        const size_t index = static_cast<size_t>(state.trackBones[i]);
        Transform* bone = bones_[index].get();
        if (!bone) continue;
        const BoneTrack& track = tracks[i];
        // Taken before any setter runs, because a position write changes the stamp and would make
        // the bone look foreign to the later channels.
        const bool holds = Holds(index, track);
        TrackCursor& cursor = cursors_[i];
        if (!track.position.empty() && !(holds && track.constantPosition)) {
            bone->SetLocalPosition(track.PositionAt(seconds, cursor));
        }
        if (!track.rotation.empty() && !(holds && track.constantRotation)) {
            // The cursor marks the span the last write sampled: staying on a span of two equal
            // keys gives the rotation the bone already holds.
            const std::size_t lastNext = cursor.rotation;
            // Sampled even if the write is then skipped: this call moves the cursor, and the test
            // below needs to know whether it left the span.
            const Quaternion rotation = track.RotationAt(seconds, cursor);
            if (!(holds && cursor.rotation == lastNext && track.FixedRotationBetween(lastNext))) {
                bone->SetLocalRotation(rotation);
            }
        }
        if (!track.scale.empty() && !(holds && track.constantScale)) bone->SetLocalScale(track.ScaleAt(seconds, cursor));
        // Bones this clip leaves alone keep their marks for when a clip with their track plays again.
        writtenStamps_[index] = bone->localStamp();
        writtenTracks_[index] = &track;
    }
    writtenState_ = &state;
    writtenTime_ = normalizedTime;
}

}  // namespace engine
