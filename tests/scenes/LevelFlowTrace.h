#pragma once
// A run as the player lived it, one sample per frame, and the search for an ordered series of
// steps in it. A failed search prints the whole run, collapsed into spans of equal samples. Also
// the changes of a hit-point counter over a run.
#include "platform/math/Vector.h"
#include "runners/StatePlayer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class PlayerController;

struct PlayerFrame {
    float time = 0;
    engine::Vector3 at;
    StatePlayer state = StatePlayer::Idle;
    std::string anim;  // the animator's current state on layer 0
    int jumpClip = 0;  // the "jump" parameter
    bool climbing = false;    // leoTuong
    bool toppingOut = false;  // endLeoTuong
    bool action = false;      // isAction
    bool airborne = false;    // _isJump
    bool jumpRoll = false;    // isJumpRoll
    float speed = 0;
};

struct FlowStep {
    const char* name;
    std::function<bool(const PlayerFrame&)> holds;
};

class PlayerTrace {
public:
    void Record(const PlayerController& player);

    const PlayerFrame& operator[](std::size_t index) const { return frames_[index]; }

    // The first frame of each step, each one after the frame of the step before; fails naming
    // the first step that never came.
    ::testing::AssertionResult FindInOrder(const std::vector<FlowStep>& steps, std::vector<std::size_t>& at) const;
    // True when some frame in [from, to) holds `holds`.
    bool Any(std::size_t from, std::size_t to, const std::function<bool(const PlayerFrame&)>& holds) const;
    // True when every frame in [from, to) holds `holds`.
    bool All(std::size_t from, std::size_t to, const std::function<bool(const PlayerFrame&)>& holds) const;

    // One line per span of frames with the same state, animator state and flags.
    std::string Describe() const;

private:
    std::vector<PlayerFrame> frames_;
};

struct HitPointChange {
    float time;
    int from;
    int to;
};

// Fed once a frame with a runner's hit points; keeps each change.
class HitPointLog {
public:
    explicit HitPointLog(int start) : last_(start) {}

    // True when `hitPoints` differs from the last value fed.
    bool Record(int hitPoints);

    const std::vector<HitPointChange>& changes() const { return changes_; }
    std::string Describe() const;

private:
    int last_;
    std::vector<HitPointChange> changes_;
};
