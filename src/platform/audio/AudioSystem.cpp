#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioEngine.h"
#include "platform/time/Time.h"

namespace engine {

AudioSystem::AudioSystem(World& world) {
    // Sound runs on real time: a paused game (time scale 0) keeps its music going.
    world.AddPhaseHook(FramePhase::Render, [] {
        if (AudioEngine* engine = AudioEngine::Current()) engine->Advance(Time::unscaledDeltaTime);
    });
}

}  // namespace engine
