/*
 * Checks the synthesised game sounds as raw samples, and the envelope curve at chosen times. What
 * a clip holds depends on whether an AudioEngine is alive: the first two tests keep a silent one
 * so that GameClip has samples to measure, while the headless test creates none and expects empty
 * clips. A test that needs samples must therefore set up its engine before it asks for a clip.
 */
#include "platform/audio/AudioEngine.h"
#include "platform/audio/Synth.h"
#include "scenes/art/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace engine;

namespace {
// Reads s[from] to s[from + count - 1] with no range check, so callers keep the window inside the
// clip. A count of 0 gives 0.
float LoudestIn(const std::vector<float>& s, size_t from, size_t count) {
    float loudest = 0;
    for (size_t i = from; i < from + count; ++i) loudest = std::max(loudest, std::abs(s[i]));
    return loudest;
}
}  // namespace

TEST(AudioGameSounds, EveryClipIsAudibleBoundedAndFadesInAndOut) {
    const AudioEngine audio{AudioEngine::Output::Silent};
    for (GameSound sound : kAllGameSounds) {
        const AudioClipPtr& clip = GameClip(sound);
        ASSERT_TRUE(clip) << GameSoundName(sound);
        const std::vector<float>& s = clip->samples();
        const std::string name(GameSoundName(sound));
        EXPECT_EQ(clip->name(), name);
        // At 48000 Hz this asks for more than 960 samples. It is an ASSERT because front, back and
        // the 12-sample edge windows below could read outside a clip that is too short.
        ASSERT_GT(s.size(), static_cast<size_t>(clip->sampleRate() / 50)) << name;
        const float peak = LoudestIn(s, 0, s.size());
        EXPECT_GT(peak, 0.3f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        // Both ends ramp from and to silence: no click on start, end or loop.
        const auto edge = static_cast<size_t>(clip->sampleRate() / 4000);
        EXPECT_LT(std::abs(s.front()), 1e-3f) << name;
        EXPECT_LT(std::abs(s.back()), 1e-2f) << name;
        EXPECT_LT(LoudestIn(s, 0, edge), 0.25f * peak) << name;
        EXPECT_LT(LoudestIn(s, s.size() - edge, edge), 0.25f * peak) << name;
        if (sound == GameSound::Music) {
            EXPECT_GT(clip->lengthSeconds(), 8.0f);
        } else {
            EXPECT_LT(clip->lengthSeconds(), 2.0f) << name;
        }
    }
}

TEST(AudioGameSounds, ClipsAreDistinctAndTheSameEveryTime) {
    const AudioEngine audio{AudioEngine::Output::Silent};
    std::set<std::string> names;
    std::set<std::vector<float>> contents;
    for (GameSound sound : kAllGameSounds) {
        const AudioClipPtr fresh = SynthesizeGameClip(sound);
        // Samples are compared exactly, so synthesis may not carry state or randomness from one
        // call to the next.
        EXPECT_EQ(fresh->samples(), SynthesizeGameClip(sound)->samples()) << GameSoundName(sound);
        EXPECT_EQ(fresh->samples(), GameClip(sound)->samples()) << GameSoundName(sound);
        EXPECT_EQ(GameClip(sound), GameClip(sound)) << "shared, not rebuilt";
        names.insert(fresh->name());
        contents.insert(fresh->samples());
    }
    // Sets drop duplicates, so two sounds with one name or identical samples make a count fall
    // short.
    EXPECT_EQ(names.size(), kAllGameSounds.size());
    EXPECT_EQ(contents.size(), kAllGameSounds.size());
}

// A headless run has no audio engine: its clips are there to be played, but silent, and nothing is
// synthesised for them.
TEST(AudioGameSounds, WithoutAnAudioEngineEveryClipIsSilentAndPlaysAsNothing) {
    PrepareGameClips();
    for (GameSound sound : kAllGameSounds) {
        const AudioClipPtr& clip = GameClip(sound);
        ASSERT_TRUE(clip) << GameSoundName(sound);
        EXPECT_EQ(clip->name(), GameSoundName(sound));
        EXPECT_EQ(clip->frameCount(), 0u) << GameSoundName(sound);
        EXPECT_EQ(GameClip(sound), clip) << "shared, not rebuilt";
    }
    AudioMixer mixer;
    EXPECT_EQ(mixer.Play(GameClip(GameSound::Music), 1.0f, true), VoiceId{0});
}

TEST(AudioSynth, EnvelopeRisesDecaysHoldsAndReleasesToSilence) {
    const synth::Envelope e{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
    const float gate = 1.0f;
    struct Case {
        float t, level;
    };
    // Attack reaches 1 at 0.1, so 0.05 gives 0.5. Decay falls to 0.5 over the next 0.2, so 0.2
    // gives 0.75. Release takes 0.4 from the gate at 1.0, so 1.2 is halfway and gives 0.25.
    for (const Case& c : {Case{-0.1f, 0}, Case{0, 0}, Case{0.05f, 0.5f}, Case{0.1f, 1}, Case{0.2f, 0.75f},
                          Case{0.3f, 0.5f}, Case{0.9f, 0.5f}, Case{1.2f, 0.25f}, Case{1.4f, 0}, Case{3, 0}}) {
        EXPECT_NEAR(synth::EnvelopeLevel(e, c.t, gate), c.level, 1e-5) << "t " << c.t;
    }
    // Let go during the attack: the release starts from where the level got to.
    EXPECT_NEAR(synth::EnvelopeLevel(e, 0.05f + 0.2f, 0.05f), 0.25f, 1e-5);
}
