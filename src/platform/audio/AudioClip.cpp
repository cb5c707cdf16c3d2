/*
 * Repairs raw sample data once, at construction, so that playback can divide by the rate and sum
 * the values without checking them again.
 */
#include "platform/audio/AudioClip.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {
    if (sampleRate_ <= 0) {
        Log::Info("audio: clip '{}' has sample rate {}; it stays silent", name_, sampleRate_);
        // Any positive rate keeps lengthSeconds from dividing by zero; with the samples cleared it
        // returns 0.
        sampleRate_ = 1;
        samples_.clear();
        return;
    }
    const auto bad = std::count_if(samples_.begin(), samples_.end(), [](float s) { return !std::isfinite(s); });
    if (bad > 0) {
        Log::Info("audio: clip '{}' has {} non-finite samples; they play as silence", name_, bad);
        std::replace_if(samples_.begin(), samples_.end(), [](float s) { return !std::isfinite(s); }, 0.0f);
    }
}

// 48000 samples at 24000 Hz last 2 seconds.
float AudioClip::lengthSeconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

}  // namespace engine
