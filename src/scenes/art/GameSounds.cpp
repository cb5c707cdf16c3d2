#include "scenes/art/GameSounds.h"

#include "platform/audio/AudioEngine.h"
#include "platform/log/Log.h"
#include "platform/schedule/Worker.h"
#include "scenes/art/SoundRecipes.h"

#include <exception>
#include <future>
#include <memory>

namespace engine {

namespace {
// Peaks leave headroom for a few sounds at once over the music.
constexpr float kMusicPeak = 0.45f;
constexpr float kEffectPeak = 0.7f;
}  // namespace

std::string_view GameSoundName(GameSound sound) {
    switch (sound) {
        case GameSound::Music: return "music";
        case GameSound::Gem: return "gem";
        case GameSound::Pickup: return "pickup";
        case GameSound::Hit: return "hit";
        case GameSound::Explosion: return "explosion";
        case GameSound::Jump: return "jump";
        case GameSound::Button: return "button";
        case GameSound::Win: return "win";
        case GameSound::Lose: return "lose";
        case GameSound::Warning: return "warning";
    }
    return "unknown";
}

AudioClipPtr SynthesizeGameClip(GameSound sound) {
    std::vector<float> samples;
    if (sound == GameSound::Music) {
        samples = MusicLoopSamples(kSynthSampleRate);
        synth::NormalizePeak(samples, kMusicPeak);
    } else {
        samples = synth::RenderTones(kSynthSampleRate, EffectTones(sound));
        synth::NormalizePeak(samples, kEffectPeak);
    }
    return std::make_shared<const AudioClip>(std::string(GameSoundName(sound)), kSynthSampleRate, std::move(samples));
}

namespace {
using Clips = std::array<AudioClipPtr, kAllGameSounds.size()>;

Clips SynthesizeAll() {
    Clips all;
    for (GameSound s : kAllGameSounds) all[static_cast<size_t>(s)] = SynthesizeGameClip(s);
    return all;
}

// Synthesis takes longer than a frame: it runs on a worker, started by the first ask. The worker
// owns its promise and the future is never freed, so that a process which ends before the worker
// is done need not wait for it.
const std::shared_future<Clips>& Synthesis() {
    static const std::shared_future<Clips>* const synthesis = [] {
        // Shared, as the worker's callable must be copyable; the worker holds the only owner.
        auto promise = std::make_shared<std::promise<Clips>>();
        const auto* clips = new std::shared_future<Clips>(promise->get_future().share());
        RunOnWorker([promise] {
            try {
                promise->set_value(SynthesizeAll());
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
        return clips;
    }();
    return *synthesis;
}

// What a process with no audio engine plays (a headless run): nobody can hear it, so nothing is
// synthesised; the clips are named but hold no samples, and playing one does nothing.
const Clips& SilentClips() {
    static const Clips silent = [] {
        Clips all;
        for (GameSound s : kAllGameSounds) {
            all[static_cast<size_t>(s)] =
                std::make_shared<const AudioClip>(std::string(GameSoundName(s)), kSynthSampleRate, std::vector<float>{});
        }
        return all;
    }();
    return silent;
}

bool Heard() { return AudioEngine::Current() != nullptr; }
}  // namespace

void PrepareGameClips() {
    if (Heard()) Synthesis();
}

const AudioClipPtr& GameClip(GameSound sound) {
    const Clips& clips = Heard() ? Synthesis().get() : SilentClips();
    const auto index = static_cast<size_t>(sound);
    if (index < clips.size()) return clips[index];
    Log::Info("audio: there is no game sound {}", index);
    static const AudioClipPtr none;
    return none;
}

}  // namespace engine
