#include "platform/audio/sdl/SdlAudioDevice.h"

#include "platform/log/Log.h"

#include <SDL.h>

#include <span>

namespace engine {

namespace {

constexpr Uint16 kBlockFrames = 1024;  // about 21 ms at 48 kHz

class SdlAudioDevice final : public AudioDevice {
public:
    explicit SdlAudioDevice(SDL_AudioDeviceID id) : id_(id) {}
    ~SdlAudioDevice() override {
        SDL_CloseAudioDevice(id_);  // waits for a running callback, so the mixer is free afterwards
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    void Advance(float) override {}  // SDL's thread pulls at the device's own pace

private:
    SDL_AudioDeviceID id_;
};

void Pull(void* mixer, Uint8* stream, int bytes) {
    static_cast<AudioMixer*>(mixer)->Render(
        std::span(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)));
}

std::unique_ptr<AudioDevice> Fail(const char* why, const char* detail) {
    Log::Info("audio: {} ({}); the game runs silent", why, detail);
    return nullptr;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudioDevice(AudioMixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail("no audio", SDL_GetError());
    // The dummy driver would pull from its own clock into nowhere; draining on frames is better.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && SDL_strcmp(driver, "dummy") == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Fail("no audio device", "SDL audio driver 'dummy'");
    }
    SDL_AudioSpec want{};
    want.freq = mixer.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kChannels;
    want.samples = kBlockFrames;
    want.callback = Pull;
    want.userdata = &mixer;
    // No changes allowed: SDL converts to whatever the hardware wants.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (id == 0) {
        std::unique_ptr<AudioDevice> none = Fail("cannot open the audio device", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return none;
    }
    SDL_PauseAudioDevice(id, 0);
    return std::make_unique<SdlAudioDevice>(id);
}

}  // namespace engine
