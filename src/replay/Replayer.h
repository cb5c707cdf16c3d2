#pragma once
// Plays a recording back: a fresh run from the recorded start (seed, clock, ad network, saved
// store and remote values, none of them the player's files), fed each frame's recorded input
// where a window delivers it (Input, and the world's pause) before running the frame with its
// recorded step. What the run produced is then compared with the recording's closing digests.
#include "replay/Recording.h"

#include <functional>
#include <string>

namespace engine {
class World;
}

struct ReplayOutcome {
    RunDigest produced;
    bool stopped = false;  // the watcher ended it before its last frame
};

// After each frame; false stops the replay there (a window closed, a screenshot taken).
using ReplayWatcher = std::function<bool(engine::World&)>;

ReplayOutcome Replay(const Recording& recording, const ReplayWatcher& watcher = {});

// Why a recording cannot be replayed by this build (a different build, a live remote
// configuration); empty when it can.
std::string WhyNotReplayable(const RecordingHeader& header, const std::string& build);
// What differs between the recorded and the replayed run, for a person; empty when nothing does.
std::string DescribeDifference(const RunDigest& recorded, const RunDigest& replayed);
