/*
 * Links live engines through g_current and opens an output only when playback first needs one.
 * Each engine restores its predecessor when destroyed, so they must end in reverse order of
 * creation.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/sdl/SdlAudioDevice.h"

#include <utility>

namespace engine {

namespace {
AudioEngine* g_current = nullptr;
}

AudioEngine::AudioEngine(Output output) : output_(output), previous_(std::exchange(g_current, this)) {}

AudioEngine::~AudioEngine() {
    device_.reset();
    g_current = previous_;
}

AudioEngine* AudioEngine::Current() { return g_current; }

AudioMixer& AudioEngine::MixerForPlayback() {
    if (!device_) {
        if (output_ == Output::Speakers) device_ = OpenSdlAudioDevice(mixer_);
        // Also covers speakers that failed to open; device_ is then set, so later sounds do not
        // retry.
        if (!device_) device_ = std::make_unique<NullAudioDevice>(mixer_);
    }
    return mixer_;
}

void AudioEngine::Advance(float realSeconds) {
    if (device_) device_->Advance(realSeconds);
}

}  // namespace engine
