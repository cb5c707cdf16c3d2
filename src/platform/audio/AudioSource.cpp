/*
 * Turns a component's settings into voices on the current engine's mixer. One voice id stands for
 * the source's own clip, and a list holds the one-shots with their scales, so that volume and mute
 * changes reach sounds already playing. Starting a sound goes through CanPlay and may open the
 * output; the other calls use Mixer, which opens nothing and gives null without an engine.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioVolume.h"
#include "platform/log/Log.h"

namespace engine {

AudioSource::AudioSource(AudioClipPtr clip) : clip_(std::move(clip)) {}

// The voice id and the one-shots are left out, so a copy starts silent and its destructor cannot
// stop the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_),
      mute_(other.mute_) {}

// Worlds free their objects without OnDisable, so the voices are stopped here too.
AudioSource::~AudioSource() { Stop(); }

AudioMixer* AudioSource::Mixer() {
    AudioEngine* engine = AudioEngine::Current();
    return engine ? &engine->mixer() : nullptr;
}

// Setting the same clip again leaves it playing. A different one stops the old clip without
// starting the new, and one-shots carry on.
void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    StopClip();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = CheckedVolume(volume, "the audio source on " + name());
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioMixer* mixer = Mixer()) mixer->SetLoop(voice_, loop);
}

void AudioSource::ApplyVolume() {
    AudioMixer* mixer = Mixer();
    if (!mixer) return;
    mixer->SetVolume(voice_, VoiceVolume(1.0f));
    for (const OneShot& shot : oneShots_) mixer->SetVolume(shot.voice, VoiceVolume(shot.volumeScale));
}

// An inactive source or an absent engine is refused silently; just the missing clip is logged.
bool AudioSource::CanPlay(const AudioClipPtr& clip) const {
    if (!isActiveAndEnabled() || !AudioEngine::Current()) return false;
    if (!clip) Log::Info("audio: the audio source on {} has no clip to play", name());
    return clip != nullptr;
}

void AudioSource::Play() {
    if (!CanPlay(clip_)) return;
    // Replaces the voice already playing, so the source's own clip does not overlap itself as
    // one-shots can.
    StopClip();
    voice_ = AudioEngine::Current()->MixerForPlayback().Play(clip_, VoiceVolume(1.0f), loop_);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!CanPlay(clip)) return;
    AudioMixer& mixer = AudioEngine::Current()->MixerForPlayback();
    // Ended one-shots are dropped here, or the list would grow with each new one until Stop.
    std::erase_if(oneShots_, [&mixer](const OneShot& shot) { return !mixer.IsPlaying(shot.voice); });
    volumeScale = CheckedVolume(volumeScale, "a one-shot on " + name());
    if (VoiceId voice = mixer.Play(std::move(clip), VoiceVolume(volumeScale), false)) {
        oneShots_.push_back({voice, volumeScale});
    }
}

void AudioSource::StopClip() {
    if (AudioMixer* mixer = Mixer()) mixer->Stop(voice_);
    voice_ = 0;
}

void AudioSource::Stop() {
    StopClip();
    if (AudioMixer* mixer = Mixer()) {
        for (const OneShot& shot : oneShots_) mixer->Stop(shot.voice);
    }
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    AudioMixer* mixer = Mixer();
    return mixer && mixer->IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    AudioSystem::For(World::Current());
    // Applies on every enable, not just the first, as OnDisable has stopped whatever was playing.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
