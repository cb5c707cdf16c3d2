/*
 * Drives the mixer directly, without a device or a scene, and compares the samples it renders with
 * values worked out by hand. Play starts a voice on a clip and returns its id, and Render sums the
 * voices at their volumes and moves their play heads on. Every Pull therefore continues where the
 * last one stopped, and the order of calls matters. Requests that cannot be met return id 0 and
 * are logged.
 */
#include "platform/audio/AudioMixer.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// The clip is always called "test", a name that the log check for an empty clip looks for.
AudioClipPtr Clip(std::vector<float> samples, int rate = AudioMixer::kDefaultSampleRate) {
    return std::make_shared<const AudioClip>("test", rate, std::move(samples));
}

// The default of 64 frames outlasts the short blocks pulled here, so an unlooped voice does not
// run out halfway through a check.
AudioClipPtr Constant(float value, size_t frames = 64) { return Clip(std::vector<float>(frames, value)); }

// Renders `frames` and returns the left channel, checking the right one matches it.
std::vector<float> Pull(AudioMixer& mixer, size_t frames) {
    // Filled with a value no mix can produce, so a sample that Render left unwritten, even where
    // silence is due, would show up.
    std::vector<float> stereo(frames * AudioMixer::kChannels, 123.0f);
    mixer.Render(stereo);
    std::vector<float> left;
    for (size_t f = 0; f < frames; ++f) {
        EXPECT_EQ(stereo[f * 2], stereo[f * 2 + 1]) << "frame " << f;
        left.push_back(stereo[f * 2]);
    }
    return left;
}

}  // namespace

// Each sample is a × volumeA + b × volumeB, then limited to the range -1 to 1: 0.8 × 0.5 - 0.2 =
// 0.2, while 0.7 + 0.7 = 1.4 comes out as 1.
TEST(AudioMixer, SumsVoicesAtTheirVolumesAndClampsTheMix) {
    struct Case {
        float a, volumeA, b, volumeB, expected;
    };
    for (const Case& c : {Case{0.3f, 1.0f, 0.5f, 1.0f, 0.8f}, Case{0.8f, 0.5f, -0.2f, 1.0f, 0.2f},
                          Case{0.7f, 1.0f, 0.7f, 1.0f, 1.0f}, Case{-0.9f, 1.0f, -0.6f, 1.0f, -1.0f},
                          Case{0.9f, 0.0f, 0.0f, 1.0f, 0.0f}}) {
        AudioMixer mixer;
        // An id of 0 would mean that no voice was started.
        ASSERT_NE(mixer.Play(Constant(c.a), c.volumeA, false), 0u);
        ASSERT_NE(mixer.Play(Constant(c.b), c.volumeB, false), 0u);
        for (float s : Pull(mixer, 32)) ASSERT_FLOAT_EQ(s, c.expected) << c.a << " + " << c.b;
    }
}

TEST(AudioMixer, LoopWrapsWithoutAGapAndAOneShotEndsInSilence) {
    const std::vector<float> ramp = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    AudioMixer mixer;
    const VoiceId looped = mixer.Play(Clip(ramp), 1.0f, true);
    std::vector<float> out = Pull(mixer, 7);  // a block that ends inside the second pass
    // 7 + 8 = 15 frames make three whole passes of the five samples, so the voice stands at the
    // start of a pass when looping is switched off below.
    std::vector<float> more = Pull(mixer, 8);
    out.insert(out.end(), more.begin(), more.end());
    for (size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], ramp[i % ramp.size()]) << "frame " << i;
    EXPECT_TRUE(mixer.IsPlaying(looped));

    // Switching looping off lets the current pass finish.
    mixer.SetLoop(looped, false);
    EXPECT_EQ(Pull(mixer, 7), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.0f, 0.0f}));
    EXPECT_FALSE(mixer.IsPlaying(looped));
}

TEST(AudioMixer, ResamplesAClipRecordedAtAnotherRate) {
    AudioMixer mixer(48000);
    mixer.Play(Clip({0.0f, 0.5f, 0.0f, -0.5f}, 24000), 1.0f, false);
    const std::vector<float> out = Pull(mixer, 10);
    // At half the mixer's rate each output frame moves half a sample, and the frames between are
    // interpolated: 0.25 lies between 0 and 0.5. Four samples become eight frames, with the last
    // one, -0.5, fading towards silence.
    const std::vector<float> expected = {0.0f, 0.25f, 0.5f, 0.25f, 0.0f, -0.25f, -0.5f, -0.25f, 0.0f, 0.0f};
    for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6) << "frame " << i;
}

TEST(AudioMixer, StoppedAndStaleVoicesChangeNothingElse) {
    AudioMixer mixer;
    const VoiceId quiet = mixer.Play(Constant(0.25f), 1.0f, true);
    const VoiceId loud = mixer.Play(Constant(0.5f), 1.0f, true);
    mixer.Stop(loud);
    EXPECT_FLOAT_EQ(Pull(mixer, 4)[0], 0.25f);  // silent from the very next frame
    mixer.SetVolume(quiet, 0.5f);
    EXPECT_FLOAT_EQ(Pull(mixer, 4)[0], 0.125f);

    // The stopped voice's slot is reused; its old id must not reach the new sound.
    const VoiceId reused = mixer.Play(Constant(0.5f), 1.0f, true);
    mixer.Stop(loud);
    mixer.SetVolume(loud, 0.0f);
    // 0 is what a refused Play returns, so callers may pass it on, and it must match no voice.
    mixer.Stop(0);
    EXPECT_TRUE(mixer.IsPlaying(reused));
    EXPECT_FALSE(mixer.IsPlaying(loud));
    // 0.25 × 0.5 from the quiet voice plus 0.5 from the new one. Had the old id still worked, the
    // new voice's share would be missing.
    EXPECT_FLOAT_EQ(Pull(mixer, 4)[0], 0.625f);

    // Ids are unique across mixers too.
    AudioMixer other;
    const VoiceId elsewhere = other.Play(Constant(0.1f), 1.0f, true);
    mixer.Stop(elsewhere);
    EXPECT_TRUE(other.IsPlaying(elsewhere));
}

TEST(AudioMixer, BadRequestsLogALineAndPlayNothing) {
    struct Case {
        const char* label;
        std::function<VoiceId(AudioMixer&)> play;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"no clip", [](AudioMixer& m) { return m.Play(nullptr, 1, false); }, "no clip"},
        {"empty clip", [](AudioMixer& m) { return m.Play(Clip({}), 1, false); }, "'test' is empty"},
        {"every voice busy",
         [](AudioMixer& m) {
             // Takes up every voice with looped silence: the loops keep them busy, and the zeros
             // leave the mix at 0 for the check after the call.
             for (int i = 0; i < AudioMixer::kDefaultVoices; ++i) m.Play(Constant(0.0f), 1, true);
             const VoiceId first = m.Play(Constant(0.5f), 1, false);
             // The ids are added so that one result covers both calls: it is 0 when both were
             // refused.
             return first + m.Play(Constant(0.5f), 1, false);  // the second overflow is not logged
         },
         "all 32 voices are busy"},
    };
    for (const Case& c : cases) {
        Log::Capture log;
        // A new mixer for each case, so that no voices are left over from the case before.
        AudioMixer mixer;
        EXPECT_EQ(c.play(mixer), 0u) << c.label;
        EXPECT_EQ(log.Lines().size(), 1u) << c.label;
        EXPECT_TRUE(log.Contains(c.logged)) << c.label << ": " << (log.Lines().empty() ? "" : log.Lines()[0]);
        for (float s : Pull(mixer, 8)) EXPECT_EQ(s, 0.0f) << c.label;
    }
}

TEST(AudioMixer, BadNumbersFallBackToSafeValues) {
    Log::Capture log;
    // Both arguments are out of range, and each gets its own log line. The rate falls back to the
    // default.
    AudioMixer odd(1000, 0);
    EXPECT_EQ(odd.sampleRate(), AudioMixer::kDefaultSampleRate);
    EXPECT_TRUE(log.Contains("rate 1000 Hz"));
    EXPECT_TRUE(log.Contains("at least one voice"));

    log.Clear();
    // A clip with an unusable rate is left with no frames, even though it was given a sample.
    EXPECT_EQ(Clip({0.5f}, 0)->frameCount(), 0u);
    EXPECT_TRUE(log.Contains("sample rate 0"));

    log.Clear();
    AudioMixer mixer;
    const float nan = std::nanf("");
    const VoiceId voice = mixer.Play(Clip({0.5f, nan, 0.5f, 2.0f}), 1.0f, false);
    EXPECT_TRUE(log.Contains("non-finite"));
    // The NaN sample becomes silence without disturbing its neighbours, and 2.0 is heard as 1.0.
    EXPECT_EQ(Pull(mixer, 4), (std::vector<float>{0.5f, 0.0f, 0.5f, 1.0f}));

    log.Clear();
    const VoiceId loud = mixer.Play(Constant(0.5f), 7.0f, true);
    // The four-sample clip ran out in the pull above, so the looped voice is heard alone.
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.5f);  // volumes stop at 1
    mixer.SetVolume(loud, nan);
    EXPECT_TRUE(log.Contains("not a number"));
    // A volume that is not a number counts as 0, which keeps NaN out of the mix.
    EXPECT_EQ(Pull(mixer, 1)[0], 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

// Draining stands in for rendering where nobody listens: the play heads end up where a render
// leaves them, resampled, looped or run out, so what is heard next (and when a sound ends) matches.
TEST(AudioMixer, DrainMovesVoicesOnAsRenderingDoes) {
    struct Case {
        int clipRate;
        bool loop;
        size_t frames;
    };
    std::vector<float> ramp(37);
    // Each sample has its own value, so a play head that is off by even one sample changes the
    // output.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.01f * static_cast<float>(i);
    // The 37 samples are left partway, exactly at the end and long after it. At 22050 Hz, 60
    // frames of a 48 kHz mixer stop between two samples, at about 27.56. The loops end partway
    // through a pass and, with 74 frames, after exactly two.
    for (const Case& c : {Case{48000, false, 20}, Case{48000, false, 37}, Case{48000, false, 500},
                          Case{22050, false, 60}, Case{44100, true, 1000}, Case{48000, true, 74}}) {
        AudioMixer rendered, drained;
        const VoiceId a = rendered.Play(Clip(ramp, c.clipRate), 0.5f, c.loop);
        const VoiceId b = drained.Play(Clip(ramp, c.clipRate), 0.5f, c.loop);
        Pull(rendered, c.frames);
        drained.Drain(c.frames);
        EXPECT_EQ(rendered.IsPlaying(a), drained.IsPlaying(b)) << c.clipRate << " Hz, " << c.frames << " frames";
        // Compared exactly, without a tolerance, so the position between samples must agree too.
        EXPECT_EQ(Pull(rendered, 50), Pull(drained, 50)) << c.clipRate << " Hz, " << c.frames << " frames";
    }
}
