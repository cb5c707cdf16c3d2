#pragma once
// The frame step of a run that can be replayed: the local clock moves on with the frames (so a
// replay reads the same dates however fast it runs), the ad network counts down, the world runs
// its frame; a recorder, when there is one, keeps the step first.
#include <cstdint>

namespace engine {
class World;
}
class RunRecorder;

class RunFrames {
public:
    // The clock must be set (Device::SetClock, not running): it then moves only with the frames.
    explicit RunFrames(engine::World& world, RunRecorder* recorder = nullptr) : world_(world), recorder_(recorder) {}

    void Step(float deltaSeconds);
    std::uint64_t count() const { return count_; }

private:
    engine::World& world_;
    RunRecorder* recorder_;
    double clockCarry_ = 0.0;  // seconds not yet added to the clock, under one
    std::uint64_t count_ = 0;
};
