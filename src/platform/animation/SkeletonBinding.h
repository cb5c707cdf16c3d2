#pragma once
// Maps a controller's bone names to Transforms under the animator's object and writes clip
// poses into their local values, so rendering and game code read the same bones.
#include "platform/animation/AnimatorController.h"
#include "platform/scene/Transform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SkeletonBinding {
public:
    bool bound() const { return bound_; }
    void Clear();
    // Finds each name among the descendants of `root`, depth-first, first match wins. Returns
    // the names that were not found; their keys are skipped.
    std::vector<std::string> Bind(const Transform& root, const std::vector<std::string>& names);
    // Writes the state's clip at `normalizedTime` (a loop wraps, a one-shot holds its end).
    // When the last write was of the same state and time and no bone it wrote has been set since,
    // the bones hold that pose already and are left alone: a frozen pose costs nothing. Likewise a
    // bone that nothing set since the same track last wrote it keeps its constant channels, and
    // its rotation while the playhead stays between two equal rotation keys.
    void WritePose(const AnimatorState& state, double normalizedTime);

private:
    void Forget();  // of every write so far
    bool StillHolds(const AnimatorState& state, double normalizedTime) const;
    // True when `bone` still holds what `track` wrote into it last.
    bool Holds(size_t bone, const BoneTrack& track) const;

    std::vector<Ref<Transform>> bones_;
    bool bound_ = false;
    // The last write: its state and time, and each bone's local stamp after it (0: not written).
    const AnimatorState* writtenState_ = nullptr;
    double writtenTime_ = 0;
    std::vector<std::uint64_t> writtenStamps_;
    // Per bone, the track that last wrote it (kept across states; null: none yet).
    std::vector<const BoneTrack*> writtenTracks_;
    // Per track of the written state's clip, where its keys were last found.
    std::vector<TrackCursor> cursors_;
};

}  // namespace engine
