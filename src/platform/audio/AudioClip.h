#pragma once
// Mono PCM samples in [-1, 1] at their own sample rate. Clips are immutable and shared: the mixer
// thread reads them while sources on the main thread hold them.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // A rate that is not positive leaves the clip empty; non-finite samples become silence.
    // Both log a line.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    std::size_t frameCount() const { return samples_.size(); }
    float lengthSeconds() const;

private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
