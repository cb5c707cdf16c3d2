// The short effects: each a few chip tones with its own pitch movement and envelope, so they
// stay apart by ear even when they overlap.
#include "scenes/art/SoundRecipes.h"

namespace engine {

using synth::Envelope;
using synth::NoteHz;
using synth::PlacedTone;
using synth::Tone;
using synth::Wave;

namespace {

// MIDI note numbers.
enum Note { C4 = 60, E4 = 64, F4 = 65, Fs4 = 66, G4 = 67, C5 = 72, E5 = 76, G5 = 79, C6 = 84, E6 = 88, B6 = 95, B7 = 107 };

// A steady note: start and end frequency are the same, so the pitch does not move. The duty
// default of 0.5 can be lowered for a thinner square wave, as Gem does with 0.25.
Tone Pitched(Wave wave, int note, float gate, Envelope envelope, float gain, float duty = 0.5f) {
    return {.wave = wave, .startHz = NoteHz(note), .endHz = NoteHz(note), .gate = gate, .envelope = envelope,
            .gain = gain, .duty = duty};
}

// Takes frequencies rather than note numbers, since noise and sweeps need not start or end on a
// note; Lose converts its notes with NoteHz first.
Tone Glide(Wave wave, float fromHz, float toHz, float gate, Envelope envelope, float gain) {
    return {.wave = wave, .startHz = fromHz, .endHz = toHz, .gate = gate, .envelope = envelope, .gain = gain};
}

std::vector<PlacedTone> Button() {
    return {{0.0f, Glide(Wave::Square, 1500, 1100, 0.025f, {0.002f, 0.02f, 0.4f, 0.02f}, 0.5f)}};
}

// E6 then B6, a fifth up (88 to 95). A quiet sine an octave above joins the second note at the
// same start, 0.06, to add sparkle without sounding like a third note.
std::vector<PlacedTone> Gem() {
    return {
        {0.0f, Pitched(Wave::Square, E6, 0.05f, {0.002f, 0.04f, 0.6f, 0.04f}, 0.45f, 0.25f)},
        {0.06f, Pitched(Wave::Square, B6, 0.1f, {0.002f, 0.06f, 0.5f, 0.15f}, 0.45f, 0.25f)},
        {0.06f, Pitched(Wave::Sine, B7, 0.05f, {0.002f, 0.05f, 0.3f, 0.1f}, 0.15f)},
    };
}

// Climbs a C major chord in steps of 0.045. Each gate lasts 0.04, so a step lets go just before
// the next begins, and the top C is held three times as long.
std::vector<PlacedTone> Pickup() {
    const Envelope step{0.002f, 0.03f, 0.7f, 0.03f};
    return {
        {0.0f, Pitched(Wave::Square, C5, 0.04f, step, 0.4f)},
        {0.045f, Pitched(Wave::Square, E5, 0.04f, step, 0.4f)},
        {0.09f, Pitched(Wave::Square, G5, 0.04f, step, 0.4f)},
        {0.135f, Pitched(Wave::Square, C6, 0.12f, {0.002f, 0.05f, 0.6f, 0.2f}, 0.4f)},
    };
}

// The pitch rises with the leap, from 260 to 720 Hz.
std::vector<PlacedTone> Jump() {
    return {{0.0f, Glide(Wave::Square, 260, 720, 0.11f, {0.004f, 0.06f, 0.6f, 0.07f}, 0.45f)}};
}

// Two layers starting together: a burst of falling noise for the smack and a low square drop from
// 170 to 55 Hz for the weight.
std::vector<PlacedTone> Hit() {
    return {
        {0.0f, Glide(Wave::Noise, 7000, 2500, 0.04f, {0.002f, 0.04f, 0.3f, 0.08f}, 0.55f)},
        {0.0f, Glide(Wave::Square, 170, 55, 0.07f, {0.002f, 0.05f, 0.5f, 0.08f}, 0.5f)},
    };
}

// Built like Hit from noise over a falling low tone, but longer, deeper and louder, with a sine in
// place of the square.
std::vector<PlacedTone> Explosion() {
    return {
        {0.0f, Glide(Wave::Noise, 2500, 120, 0.25f, {0.004f, 0.2f, 0.55f, 0.5f}, 0.8f)},
        {0.0f, Glide(Wave::Sine, 110, 32, 0.2f, {0.003f, 0.15f, 0.6f, 0.4f}, 0.7f)},
    };
}

// A rising major arpeggio that lands on a held chord.
std::vector<PlacedTone> Win() {
    // The steps start 0.12 apart with a gate of 0.08. The last three tones share the start 0.36
    // and the held envelope, which makes them one chord: C6 on top, a softer E5 and a triangle C4
    // as the bass.
    const Envelope step{0.003f, 0.04f, 0.7f, 0.04f};
    const Envelope held{0.005f, 0.1f, 0.7f, 0.4f};
    return {
        {0.0f, Pitched(Wave::Square, C5, 0.08f, step, 0.35f)},
        {0.12f, Pitched(Wave::Square, E5, 0.08f, step, 0.35f)},
        {0.24f, Pitched(Wave::Square, G5, 0.08f, step, 0.35f)},
        {0.36f, Pitched(Wave::Square, C6, 0.45f, held, 0.35f)},
        {0.36f, Pitched(Wave::Square, E5, 0.45f, held, 0.2f, 0.25f)},
        {0.36f, Pitched(Wave::Triangle, C4, 0.45f, held, 0.4f)},
    };
}

// Four falling steps, the last one sagging further: the classic "wah-wah".
std::vector<PlacedTone> Lose() {
    const Envelope step{0.01f, 0.05f, 0.7f, 0.05f};
    std::vector<PlacedTone> tones;
    const int notes[] = {G4, Fs4, F4};
    // Steps start at 0, 0.25 and 0.5, each a semitone below the one before. Subtracting 12 from
    // the note number puts the triangle an octave under the square.
    for (int i = 0; i < 3; ++i) {
        tones.push_back({0.25f * static_cast<float>(i), Pitched(Wave::Square, notes[i], 0.18f, step, 0.35f)});
        tones.push_back({0.25f * static_cast<float>(i), Pitched(Wave::Triangle, notes[i] - 12, 0.18f, step, 0.3f)});
    }
    const Envelope last{0.01f, 0.1f, 0.7f, 0.35f};
    // The fourth step takes the next slot, 0.75, and slides down two semitones, from note 64 to
    // 62. The triangle makes the same slide from 52 to 50, so the octave between them holds.
    tones.push_back({0.75f, Glide(Wave::Square, NoteHz(E4), NoteHz(E4 - 2), 0.5f, last, 0.35f)});
    tones.push_back({0.75f, Glide(Wave::Triangle, NoteHz(E4 - 12), NoteHz(E4 - 14), 0.5f, last, 0.3f)});
    return tones;
}

// A new chaser: two falling siren sweeps, low enough to sit under the music's melody.
std::vector<PlacedTone> Warning() {
    // The second sweep starts at 0.2, after the first one's gate of 0.16 has ended, so two
    // separate calls are heard.
    const Envelope sweep{0.005f, 0.05f, 0.8f, 0.05f};
    return {
        {0.0f, Glide(Wave::Square, 880, 520, 0.16f, sweep, 0.35f)},
        {0.2f, Glide(Wave::Square, 880, 520, 0.16f, sweep, 0.35f)},
    };
}

}  // namespace

// Music has no placed tones here and gives an empty list; MusicLoopSamples makes it instead.
// Without a default case, a compiler that checks enum switches can point out a new sound that has
// no recipe.
std::vector<PlacedTone> EffectTones(GameSound effect) {
    switch (effect) {
        case GameSound::Gem: return Gem();
        case GameSound::Pickup: return Pickup();
        case GameSound::Hit: return Hit();
        case GameSound::Explosion: return Explosion();
        case GameSound::Jump: return Jump();
        case GameSound::Button: return Button();
        case GameSound::Win: return Win();
        case GameSound::Lose: return Lose();
        case GameSound::Warning: return Warning();
        case GameSound::Music: break;
    }
    return {};
}

}  // namespace engine
