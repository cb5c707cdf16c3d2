#pragma once
// The default output device through SDL2, pulling the mixer from SDL's audio thread.
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"

#include <memory>

namespace engine {

// Null, after one log line, when there is no usable device (including SDL_AUDIODRIVER=dummy).
// The mixer must outlive the device.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice(AudioMixer& mixer);

}  // namespace engine
