#pragma once
// The game's sound output: one mixer and the device that drains it. Audio sources play on the
// newest engine alive; with none they stay silent.
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"

#include <memory>

namespace engine {

class AudioEngine {
public:
    enum class Output {
        Silent,    // tests: never touches a device; the mix is theirs to render
        Speakers,  // the default device, opened with the first sound; silent if there is none
    };

    explicit AudioEngine(Output output);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    static AudioEngine* Current();

    AudioMixer& mixer() { return mixer_; }
    // The mixer, after opening the output if this is the first sound.
    AudioMixer& MixerForPlayback();
    // Called once a frame with the real time that passed.
    void Advance(float realSeconds);

private:
    Output output_;
    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> device_;  // declared after the mixer: it stops pulling first
    AudioEngine* previous_;
};

}  // namespace engine
