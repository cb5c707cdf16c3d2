/*
 * Turns frame time into whole audio frames to drain from the mixer.
 */
#include "platform/audio/NullAudioDevice.h"

#include <cmath>

namespace engine {

NullAudioDevice::NullAudioDevice(AudioMixer& mixer) : mixer_(mixer) {}

void NullAudioDevice::Advance(float realSeconds) {
    // Negated so that NaN is turned away too.
    if (!(realSeconds > 0)) return;
    owedFrames_ += static_cast<double>(realSeconds) * mixer_.sampleRate();
    // At 22050 Hz, 0.01 s owes 220.5 frames: 220 are drained and 0.5 waits.
    const double whole = std::floor(owedFrames_);
    owedFrames_ -= whole;
    mixer_.Drain(static_cast<size_t>(whole));
}

}  // namespace engine
