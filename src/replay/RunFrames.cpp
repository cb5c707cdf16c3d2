/*
 * Runs one frame in a fixed order: record the step, move the clock, then the ads, then the world.
 */
#include "replay/RunFrames.h"

#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "replay/RunRecorder.h"

#include <cmath>

void RunFrames::Step(float deltaSeconds) {
    if (recorder_) recorder_->BeforeFrame(deltaSeconds);
    clockCarry_ += deltaSeconds;
    // The clock takes whole seconds only: a carry of 0.75 plus a step of 0.5 advances it by 1 and
    // keeps 0.25.
    if (clockCarry_ >= 1.0) {
        const double whole = std::floor(clockCarry_);
        engine::Device::AdvanceClock(static_cast<int>(whole));
        clockCarry_ -= whole;
    }
    engine::AdSdk::Instance().Update(deltaSeconds);
    world_.Frame(deltaSeconds);
    ++count_;
}
