#pragma once
// No speakers: the mixer is drained at the pace of the frames, so sounds still end on time and a
// headless run behaves the same at any speed; the mix itself is never worked out.
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"


namespace engine {

class NullAudioDevice final : public AudioDevice {
public:
    explicit NullAudioDevice(AudioMixer& mixer);
    void Advance(float realSeconds) override;

private:
    AudioMixer& mixer_;
    double owedFrames_ = 0;  // the fraction of a frame not yet drained
};

}  // namespace engine
