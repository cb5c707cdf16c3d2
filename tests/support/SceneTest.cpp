/*
 * Drives a test's world frame by frame. Timed and conditional runs and widget taps all go through
 * Frame, so each step passes the same frameSeconds. The run's services are built from the options
 * before the world, and FailSaves can later make their store refuse writes.
 */
#include "support/SceneTest.h"

#include "platform/input/Input.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

namespace test_kit {

SceneTest::SceneTest(RunOptions options, float frame) : frameSeconds(frame), services(std::move(options)) {}

void SceneTest::FailSaves(bool fail) {
    auto* store = dynamic_cast<engine::MemorySettingsStore*>(&services.store());
    ASSERT_NE(store, nullptr) << "FailSaves needs the run's default in-memory store";
    store->FailWrites(fail);
}

void SceneTest::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void SceneTest::RunFor(float seconds) { Frames(static_cast<int>(std::lround(seconds / frameSeconds))); }

// The half-frame margin absorbs rounding in the clock: with 0.02 s frames, 1.0 stops at the first
// reading of 0.99 or more, not a frame late.
void SceneTest::RunUntil(double seconds) {
    while (world.timeSeconds() < seconds - frameSeconds / 2) Frame();
}

bool SceneTest::RunUntil(float seconds, const std::function<bool()>& done) {
    for (float t = 0; t < seconds; t += frameSeconds) {
        Frame();
        if (done()) return true;
    }
    return false;
}

::testing::AssertionResult SceneTest::TapWidget(std::string_view name) {
    engine::GameObject* widget = world.Find(name);
    if (!widget) return ::testing::AssertionFailure() << "no active object \"" << name << "\"";
    const auto* rect = widget->GetComponent<engine::RectTransform>();
    if (!rect) return ::testing::AssertionFailure() << "\"" << name << "\" is not a widget";
    const engine::Vector2 point = engine::UiSystem::For(world).WindowPointOf(*rect);
    engine::Input::PointerDown(point);
    // The press gets a frame of its own before the release.
    Frame();
    engine::Input::PointerUp(point);
    Frame();
    return ::testing::AssertionSuccess();
}

}  // namespace test_kit
