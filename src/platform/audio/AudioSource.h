#pragma once
// Plays clips on the current audio engine.
//
// - Disabling the source or deactivating its object silences it at once, one-shots included.
// - With playOnAwake the clip plays each time the source becomes active and enabled.
// - Play and PlayOneShot on a source that is not active and enabled do nothing: switching the
//   source off is how sound is switched off.
// - Mute keeps the clip running unheard, so unmuting resumes where it would have been.
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Component.h"

#include <vector>

namespace engine {

class AudioSource final : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip);
    // A copy takes the settings, not what is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr clip);  // stops the old clip
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Starts the clip from its beginning.
    void Play();
    // Plays `clip` once over whatever plays, at volume × volumeScale.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    // Silences the clip and the one-shots.
    void Stop();
    // Whether the clip started by Play is still playing.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    static AudioMixer* Mixer();
    float VoiceVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void ApplyVolume();
    void StopClip();
    bool CanPlay(const AudioClipPtr& clip) const;

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;
    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
