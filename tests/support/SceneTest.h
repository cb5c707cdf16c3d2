#pragma once
// The base of every test that runs a world: one RunServices for the test's whole life (made
// before the world, ended after it, so the next test starts from the program's start-up state),
// frame stepping at a fixed frame time, and taps on widgets through the real pointer path.
#include "platform/scene/World.h"
#include "run/RunServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace test_kit {

// One frame is one physics step.
inline constexpr float kFixedStep = 0.02f;

class SceneTest : public ::testing::Test {
protected:
    explicit SceneTest(RunOptions options = {}, float frameSeconds = kFixedStep);

    void Frame() { world.Frame(frameSeconds); }
    void Frames(int count);
    // As many frames as make `seconds` of frame time (whatever the time scale).
    void RunFor(float seconds);
    // Steps until the world clock reads `seconds` (to within half a frame).
    void RunUntil(double seconds);
    // Steps until `done` holds, for at most `seconds` of frame time; true when it held.
    bool RunUntil(float seconds, const std::function<bool()>& done);

    // The active widget called `name`: the pointer goes down at the centre of its screen
    // rectangle for one frame and up there the next, through Input and the UI's pointer
    // dispatch, so whatever is drawn on top takes the tap. Fails when no such widget is up.
    ::testing::AssertionResult TapWidget(std::string_view name);

    // From now on every save of the run's (default, in-memory) store fails, as on a full disk.
    void FailSaves(bool fail = true);

    const float frameSeconds;
    RunServices services;
    engine::World world;
};

}  // namespace test_kit
