#pragma once
// Building blocks for the sounds made at start-up: chip-style oscillators shaped by ADSR
// envelopes. Everything is plain arithmetic on its inputs, so the same tones give the same
// samples every run.
#include <cstdint>
#include <span>
#include <vector>

namespace engine::synth {

enum class Wave { Sine, Triangle, Square, Noise };

// Attack and decay in seconds, sustain as a level in [0, 1], release in seconds.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// Level `t` seconds into a note held for `gate` seconds: 0 at the start, 0 again once the
// release after the gate is over.
float EnvelopeLevel(const Envelope& envelope, float t, float gate);

struct Tone {
    Wave wave = Wave::Square;
    float startHz = 440;  // for noise: how often a new random value is drawn
    float endHz = 440;    // glides exponentially from startHz over the whole tone
    float gate = 0.1f;    // seconds the note is held; its release follows
    Envelope envelope;
    float gain = 0.5f;
    float duty = 0.5f;  // square: fraction of the period spent high
    std::uint32_t noiseSeed = 0x9e3779b9u;

    float seconds() const { return gate + envelope.release; }
};

struct PlacedTone {
    float at = 0;  // seconds from the start of the sound
    Tone tone;
};

// Adds the tone into `out` from `atSeconds`; the part past the end of `out` is dropped.
void AddTone(std::span<float> out, int sampleRate, float atSeconds, const Tone& tone);

// The tones mixed into a buffer just long enough to hold them all.
std::vector<float> RenderTones(int sampleRate, std::span<const PlacedTone> tones);

// Frequency of a MIDI note number (69 is A4, 440 Hz).
float NoteHz(int midiNote);

// Scales the samples so the loudest one reaches `peak` (silence stays silent).
void NormalizePeak(std::span<float> samples, float peak);

}  // namespace engine::synth
