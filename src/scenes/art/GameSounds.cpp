#include "scenes/art/GameSounds.h"

#include "platform/log/Log.h"
#include "scenes/art/SoundRecipes.h"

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

const AudioClipPtr& GameClip(GameSound sound) {
    static const auto clips = [] {
        std::array<AudioClipPtr, kAllGameSounds.size()> all;
        for (GameSound s : kAllGameSounds) all[static_cast<size_t>(s)] = SynthesizeGameClip(s);
        return all;
    }();
    const auto index = static_cast<size_t>(sound);
    if (index < clips.size()) return clips[index];
    Log::Info("audio: there is no game sound {}", index);
    static const AudioClipPtr none;
    return none;
}

}  // namespace engine
