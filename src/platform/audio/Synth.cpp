/*
 * Builds sounds by summing shaped tones into a float buffer. RenderTones sizes a zeroed buffer to
 * the latest tone end, then has AddTone mix in each tone. AddTone multiplies an oscillator value
 * by the envelope level and the gain for every sample, keeping phase, frequency and noise state in
 * locals, so tones share only the buffer. Sums are not limited; NormalizePeak can rescale the
 * result.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

// Every waveform starts at 0 at phase 0, so a tone's first sample is silent before its envelope.
float Oscillator(Wave wave, double phase, float duty, float noise) {
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        case Wave::Triangle: {
            // The shift makes the wave start at 0: phase 0 gives 0.75 and so 0, phase 0.25 gives
            // 1, phase 0.75 gives -1.
            const double shifted = std::fmod(phase + 0.75, 1.0);
            return static_cast<float>(4.0 * std::abs(shifted - 0.5) - 1.0);
        }
        case Wave::Square:
            return phase < duty ? 1.0f : -1.0f;
        case Wave::Noise:
            return noise;
    }
    return 0.0f;
}

// xorshift32: a deterministic white-noise source, one per tone.
float NextNoise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

}  // namespace

float EnvelopeLevel(const Envelope& e, float t, float gate) {
    auto held = [&e](float at) {
        // A zero attack or decay fails its test for times from 0 up, so neither division sees a
        // zero.
        if (at < e.attack) return at / e.attack;
        if (at < e.attack + e.decay) return 1.0f - (1.0f - e.sustain) * (at - e.attack) / e.decay;
        return e.sustain;
    };
    if (t < 0) return 0.0f;
    if (t < gate) return held(t);
    if (t >= gate + e.release) return 0.0f;
    // The release fades from the level reached at the gate, even mid-attack, so there is no jump.
    // With the defaults and a gate of 0.1, t = 0.125 gives 0.7 × 0.5 = 0.35.
    return held(gate) * (1.0f - (t - gate) / e.release);
}

void AddTone(std::span<float> out, int sampleRate, float atSeconds, const Tone& tone) {
    const auto first = static_cast<size_t>(std::lround(atSeconds * static_cast<float>(sampleRate)));
    const auto length = static_cast<size_t>(std::lround(tone.seconds() * static_cast<float>(sampleRate)));
    if (first >= out.size()) return;
    const size_t count = std::min(length, out.size() - first);
    const double rate = sampleRate;
    // Exponential glide: the frequency is multiplied by the same factor every sample.
    const double glide = length > 0 ? std::pow(double{tone.endHz} / tone.startHz, 1.0 / static_cast<double>(length)) : 1.0;
    double hz = tone.startHz;
    double phase = 0;
    // Xorshift never leaves state 0, so the low bit is forced on.
    std::uint32_t noiseState = tone.noiseSeed | 1u;
    float noise = NextNoise(noiseState);
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(static_cast<double>(i) / rate);
        const float level = EnvelopeLevel(tone.envelope, t, tone.gate);
        out[first + i] += Oscillator(tone.wave, phase, tone.duty, noise) * level * tone.gain;
        phase += hz / rate;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            noise = NextNoise(noiseState);  // noise is held for one period of its frequency
        }
        hz *= glide;
    }
}

std::vector<float> RenderTones(int sampleRate, std::span<const PlacedTone> tones) {
    float end = 0;
    for (const PlacedTone& p : tones) end = std::max(end, p.at + p.tone.seconds());
    std::vector<float> out(static_cast<size_t>(std::lround(end * static_cast<float>(sampleRate))), 0.0f);
    for (const PlacedTone& p : tones) AddTone(out, sampleRate, p.at, p.tone);
    return out;
}

float NoteHz(int midiNote) { return 440.0f * std::exp2(static_cast<float>(midiNote - 69) / 12.0f); }

void NormalizePeak(std::span<float> samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // Silence would otherwise divide by zero.
    if (loudest == 0) return;
    const float scale = peak / loudest;
    for (float& s : samples) s *= scale;
}

}  // namespace engine::synth
