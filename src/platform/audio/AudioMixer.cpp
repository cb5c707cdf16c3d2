/*
 * Plays clips by moving a fractional play head through each voice's samples and adding the result
 * to a stereo buffer. Play claims an idle slot and hands out an id, and the other controls look
 * that id up under the same mutex that Render and Drain hold. Both of these move the play head
 * through Step, so a voice ends or wraps by one rule whether or not it is heard.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioVolume.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr int kMinSampleRate = 8000;
constexpr int kMaxSampleRate = 192000;

// Atomic because mixers share this counter but each has its own mutex. Incrementing first makes 1
// the first id and leaves 0 for none.
VoiceId NextVoiceId() {
    static std::atomic<VoiceId> last{0};
    return ++last;
}

int CheckedSampleRate(int rate) {
    if (rate >= kMinSampleRate && rate <= kMaxSampleRate) return rate;
    Log::Info("audio: mixer rate {} Hz is out of range; using {} Hz", rate, AudioMixer::kDefaultSampleRate);
    return AudioMixer::kDefaultSampleRate;
}

int CheckedVoiceCount(int count) {
    if (count >= 1) return count;
    Log::Info("audio: a mixer needs at least one voice, not {}; using {}", count, AudioMixer::kDefaultVoices);
    return AudioMixer::kDefaultVoices;
}
}  // namespace

AudioMixer::AudioMixer(int sampleRate, int voiceCount)
    : sampleRate_(CheckedSampleRate(sampleRate)), voices_(static_cast<size_t>(CheckedVoiceCount(voiceCount))) {}

VoiceId AudioMixer::Play(AudioClipPtr clip, float volume, bool loop) {
    if (!clip || clip->frameCount() == 0) {
        Log::Info("audio: nothing to play: {}", clip ? "clip '" + clip->name() + "' is empty" : "no clip");
        return 0;
    }
    volume = CheckedVolume(volume, clip->name());
    // A 24000 Hz clip on a 48000 Hz mixer steps 0.5, so each clip frame spans two output frames
    // and the pitch is kept.
    const double step = static_cast<double>(clip->sampleRate()) / sampleRate_;
    AudioClipPtr released;  // a finished voice's old clip, freed once the lock is dropped
    VoiceId id = 0;
    bool firstOverflow = false;
    {
        std::lock_guard lock(mutex_);
        auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.playing; });
        if (free == voices_.end()) {
            // exchange returns the old flag, so this is true just for the first overflow.
            firstOverflow = !std::exchange(reportedFull_, true);
        } else {
            id = NextVoiceId();
            released = std::move(free->clip);
            *free = Voice{clip, id, 0.0, step, volume, loop, true};
        }
    }
    // Logged after the lock is dropped, so that the device thread does not wait on it.
    if (firstOverflow) {
        Log::Info("audio: all {} voices are busy; '{}' and later overflows are dropped", voices_.size(), clip->name());
    }
    return id;
}

// Deducing the container type lets the const IsPlaying share this lookup. The playing flag is
// tested too, because an ended voice keeps its id until its slot is reused.
template <typename Voices>
auto* AudioMixer::FindPlaying(Voices& voices, VoiceId id) {
    auto it = std::find_if(voices.begin(), voices.end(), [id](const Voice& v) { return v.playing && v.id == id; });
    return it == voices.end() ? nullptr : &*it;
}

void AudioMixer::Stop(VoiceId voice) {
    // Has to stay declared above the lock: locals are destroyed in reverse order, so the mutex is
    // released before the clip.
    AudioClipPtr released;  // freed once the lock is dropped
    std::lock_guard lock(mutex_);
    if (Voice* v = FindPlaying(voices_, voice)) {
        v->playing = false;
        released = std::move(v->clip);
    }
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
    volume = CheckedVolume(volume, "a voice");
    std::lock_guard lock(mutex_);
    if (Voice* v = FindPlaying(voices_, voice)) v->volume = volume;
}

void AudioMixer::SetLoop(VoiceId voice, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = FindPlaying(voices_, voice)) v->loop = loop;
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return FindPlaying(voices_, voice) != nullptr;
}

void AudioMixer::Render(std::span<float> interleaved) {
    std::fill(interleaved.begin(), interleaved.end(), 0.0f);
    {
        std::lock_guard lock(mutex_);
        for (Voice& v : voices_) {
            if (v.playing) Mix(v, interleaved);
        }
    }
    // Clamped after the whole sum, since voices of 0.8, 0.7 and -0.6 pass 1 midway yet rightly end
    // at 0.9.
    for (float& s : interleaved) s = std::clamp(s, -1.0f, 1.0f);
}

// Expects a position within the clip: Play refuses empty clips and starts at 0, and Step either
// wraps the position or ends the voice.
void AudioMixer::Mix(Voice& v, std::span<float> out) {
    const std::vector<float>& samples = v.clip->samples();
    const size_t count = samples.size();
    const double length = static_cast<double>(count);
    const size_t frames = out.size() / kChannels;
    for (size_t f = 0; f < frames; ++f) {
        const auto i = static_cast<size_t>(v.position);
        const auto frac = static_cast<float>(v.position - static_cast<double>(i));
        // Between frames, lean towards the next one: the clip's start when looping, silence at its end.
        const float next = i + 1 < count ? samples[i + 1] : (v.loop ? samples[0] : 0.0f);
        // At position 2.25, between samples of 0.4 and 0.8, this gives 0.5 before the volume.
        const float sample = (samples[i] + (next - samples[i]) * frac) * v.volume;
        out[f * kChannels] += sample;
        out[f * kChannels + 1] += sample;
        if (!Step(v, length)) return;
    }
}

// Repeats Step rather than multiplying by the frame count, so positions gather the same rounding
// as in Render.
void AudioMixer::Drain(size_t frames) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.playing) continue;
        const double length = static_cast<double>(v.clip->samples().size());
        for (size_t left = frames; left > 0 && Step(v, length);) --left;
    }
}

bool AudioMixer::Step(Voice& v, double length) {
    v.position += v.step;
    if (v.position < length) return true;
    if (!v.loop) {
        v.playing = false;
        return false;
    }
    // Keeps the overshoot so loops do not drift: in a clip of 100 frames, 99.5 plus a step of 2
    // wraps to 1.5. The remainder also copes with a step longer than the clip.
    v.position = std::fmod(v.position, length);
    return true;
}

}  // namespace engine
