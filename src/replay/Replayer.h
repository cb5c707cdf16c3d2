#pragma once
// Plays a recording back: a fresh run from the recorded start (seed, clock, ad network, saved
// store and remote values, none of them the player's files), fed each frame's recorded input
// where a window delivers it (Input, and the world's pause) before running the frame with its
// recorded step. What the run produced is then compared with the recording's closing digests.
#include "replay/Recording.h"

#include <string>

namespace engine {
class World;
}

struct ReplayOutcome {
    RunDigest produced;
    bool stopped = false;  // the watcher ended it before its end
};

// Sees the replay's world (to draw it, say).
class ReplayWatcher {
public:
    virtual ~ReplayWatcher() = default;
    // The world has run its first frame (the one before the recorded ones).
    virtual void Began(engine::World& world) = 0;
    // After each frame; false stops the replay there (a window closed, a screenshot taken).
    virtual bool Frame(engine::World& world) = 0;
    // The world is about to go.
    virtual void Ending() = 0;
};

ReplayOutcome Replay(const Recording& recording, ReplayWatcher* watcher = nullptr);

// Why a recording cannot be replayed by this build (a different build, a live remote
// configuration); empty when it can.
std::string WhyNotReplayable(const RecordingHeader& header, const std::string& build);
// What differs between the recorded and the replayed run, for a person; empty when nothing does.
std::string DescribeDifference(const RunDigest& recorded, const RunDigest& replayed);
