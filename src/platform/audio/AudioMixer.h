#pragma once
// A software mixer: voices playing mono clips, summed into interleaved float stereo and clamped
// to [-1, 1]. The device thread pulls Render; the main thread starts, stops and adjusts voices.
// One mutex guards the voices, held for one block at a time. Render neither allocates nor frees:
// a voice that ends keeps its clip until the main thread reuses the slot.
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

// Names one playback; 0 names none. Ids are never reused, even across mixers, so a stale id
// does nothing.
using VoiceId = std::uint64_t;

class AudioMixer {
public:
    static constexpr int kChannels = 2;
    static constexpr int kDefaultSampleRate = 48000;
    static constexpr int kDefaultVoices = 32;

    // Rates outside 8–192 kHz and voice counts below 1 log a line and take the defaults.
    explicit AudioMixer(int sampleRate = kDefaultSampleRate, int voiceCount = kDefaultVoices);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int sampleRate() const { return sampleRate_; }

    // Starts the clip from its beginning, resampled to the mixer's rate. Returns 0 when there is
    // no clip, it is empty or every voice is busy (logged once per mixer).
    VoiceId Play(AudioClipPtr clip, float volume, bool loop);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    void SetLoop(VoiceId voice, bool loop);
    bool IsPlaying(VoiceId voice) const;

    // Overwrites `interleaved` (left, right, left, ...) with the next frames of the mix.
    void Render(std::span<float> interleaved);
    // Moves the voices on by `frames` as Render would, without working out the mix: where nobody
    // listens, sounds still end on time at a fraction of the cost.
    void Drain(size_t frames);

private:
    struct Voice {
        AudioClipPtr clip;
        VoiceId id = 0;
        double position = 0;  // in clip frames
        double step = 1;      // clip frames per output frame
        float volume = 1;
        bool loop = false;
        bool playing = false;
    };
    // The caller holds the mutex.
    template <typename Voices>
    static auto* FindPlaying(Voices& voices, VoiceId id);
    static void Mix(Voice& voice, std::span<float> interleaved);
    // One output frame's move of the play head; false when a voice that does not loop has ended.
    static bool Step(Voice& voice, double length);

    int sampleRate_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    bool reportedFull_ = false;
};

}  // namespace engine
