#pragma once
// The recipes behind GameClip: the effects as placed tones, the music as a whole loop.
#include "platform/audio/Synth.h"
#include "scenes/art/GameSounds.h"

#include <vector>

namespace engine {

inline constexpr int kSynthSampleRate = 48000;

// Tones of a short effect; not for the music.
std::vector<synth::PlacedTone> EffectTones(GameSound effect);

// The music, a whole number of bars whose last frame leads straight back into the first.
std::vector<float> MusicLoopSamples(int sampleRate);

}  // namespace engine
