#pragma once
// The game's sounds, synthesised on first use: a music loop and the short effects. Only a process
// with an audio engine makes them; without one (a headless run) every clip is silent.
#include "platform/audio/AudioClip.h"

#include <array>
#include <string_view>

namespace engine {

enum class GameSound { Music, Gem, Pickup, Hit, Explosion, Jump, Button, Win, Lose, Warning };

inline constexpr std::array kAllGameSounds = {
    GameSound::Music, GameSound::Gem,    GameSound::Pickup, GameSound::Hit,  GameSound::Explosion,
    GameSound::Jump,  GameSound::Button, GameSound::Win,    GameSound::Lose, GameSound::Warning,
};

std::string_view GameSoundName(GameSound sound);

// Starts synthesising every clip on a worker (RunOnWorker) when there is an audio engine; the
// window front ends call it once their first frame is shown, so the synthesis is off that frame's
// path.
void PrepareGameClips();
// The shared clip; with an audio engine it waits for the synthesis (starting it if
// PrepareGameClips was not called), without one it is an empty clip of the sound's name.
const AudioClipPtr& GameClip(GameSound sound);

// A freshly synthesised clip; every call gives the same samples.
AudioClipPtr SynthesizeGameClip(GameSound sound);

}  // namespace engine
