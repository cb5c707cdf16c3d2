#include "platform/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr size_t kBlockFrames = 1024;
}

NullAudioDevice::NullAudioDevice(AudioMixer& mixer) : mixer_(mixer), scratch_(kBlockFrames * AudioMixer::kChannels) {}

void NullAudioDevice::Advance(float realSeconds) {
    if (!(realSeconds > 0)) return;
    owedFrames_ += static_cast<double>(realSeconds) * mixer_.sampleRate();
    const double whole = std::floor(owedFrames_);
    owedFrames_ -= whole;
    for (auto frames = static_cast<size_t>(whole); frames > 0;) {
        const size_t block = std::min(frames, kBlockFrames);
        mixer_.Render(std::span(scratch_).first(block * AudioMixer::kChannels));
        frames -= block;
    }
}

}  // namespace engine
