/*
 * Checks how audio sources in a scene start, change and stop voices in the audio engine's mixer.
 * The fixture holds a silent engine and a world: tests act on sources, step the world to let sound
 * time pass, and use Level to read the mix as one number. Since the clips are constant, that
 * number is the sum of sample × volume over what is sounding. The last two tests do without the
 * fixture, to cover having no engine at all and an engine set to use speakers.
 */
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;  // 800 mixer frames at 48 kHz

AudioClipPtr Constant(float value, float seconds = 1.0f) {
    // 0.1 s gives 4800 samples, which is six world frames of 800.
    const auto frames = static_cast<size_t>(seconds * AudioMixer::kDefaultSampleRate);
    return std::make_shared<const AudioClip>("constant", AudioMixer::kDefaultSampleRate, std::vector<float>(frames, value));
}

class AudioSourceTest : public ::testing::Test {
protected:
    // The mix of the next few frames, as one value: the test clips are constant.
    float Level() {
        // Rendering moves the voices on as well, by 16 frames per call, which is negligible beside
        // clips of a second.
        std::vector<float> stereo(16 * AudioMixer::kChannels);
        audio.mixer().Render(stereo);
        for (float s : stereo) EXPECT_FLOAT_EQ(s, stereo[0]);
        return stereo[0];
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    AudioSource* Source(GameObject* object, AudioClipPtr clip, bool loop = true) {
        // With a clip given, the source starts playing as soon as it is added. SetLoop on the next
        // line therefore has to reach a voice that is already running.
        auto* source = object->AddComponent<AudioSource>(std::move(clip));
        source->SetLoop(loop);
        return source;
    }

    // Declared before the world so that it is built first and destroyed last: sources still in the
    // world can stop their voices while the engine exists.
    AudioEngine audio{AudioEngine::Output::Silent};
    World world;
};

}  // namespace

TEST_F(AudioSourceTest, SwitchingOffSilencesClipAndOneShotsAtOnce) {
    struct Case {
        const char* label;
        std::function<void(World&, GameObject* parent, AudioSource*)> switchOff;
    };
    const std::vector<Case> cases = {
        {"source disabled", [](World&, GameObject*, AudioSource* s) { s->SetEnabled(false); }},
        {"object inactive", [](World&, GameObject*, AudioSource* s) { s->gameObject()->SetActive(false); }},
        {"parent inactive", [](World&, GameObject* parent, AudioSource*) { parent->SetActive(false); }},
        {"stopped", [](World&, GameObject*, AudioSource* s) { s->Stop(); }},
        {"object destroyed",
         [](World& w, GameObject*, AudioSource* s) {
             // Unlike the other cases, this one runs a frame after its call, and the silence is
             // expected once that frame is over.
             Destroy(s->gameObject());
             w.Frame(kFrame);
         }},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("parent");
        AudioSource* source = Source(GameObject::Create("speaker", parent->transform()), Constant(0.5f));
        // The one-shot adds 0.25 × 0.5 = 0.125 to the looped 0.5, hence the 0.625 below. Switching
        // off has to end both.
        source->PlayOneShot(Constant(0.25f), 0.5f);
        Frames(1);
        ASSERT_TRUE(source->isPlaying()) << c.label;
        ASSERT_FLOAT_EQ(Level(), 0.625f) << c.label;
        c.switchOff(world, parent, source);
        EXPECT_EQ(Level(), 0.0f) << c.label;
        // Removes this case's objects, with a frame for it to take effect, so that the next case
        // starts from a silent mix.
        Destroy(parent);
        Frames(1);
    }
}

TEST_F(AudioSourceTest, PlaysOnEnableAndIgnoresPlayWhileSwitchedOff) {
    Log::Capture log;
    AudioSource* music = Source(GameObject::Create("music"), Constant(0.5f));
    EXPECT_TRUE(music->isPlaying()) << "play on awake";

    music->SetEnabled(false);
    music->Play();
    music->PlayOneShot(Constant(0.25f));
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(Level(), 0.0f);
    EXPECT_TRUE(log.Lines().empty()) << "sound switched off is not an error";

    music->SetEnabled(true);
    // The Play ignored above is not what starts it: enabling plays the clip again by itself.
    EXPECT_TRUE(music->isPlaying()) << "each enable plays again";

    auto* quiet = GameObject::Create("quiet")->AddComponent<AudioSource>();
    quiet->SetPlayOnAwake(false);
    quiet->SetClip(Constant(0.25f));
    // With play on awake off, setting a clip starts nothing, and Play has to be called.
    EXPECT_FALSE(quiet->isPlaying());
    quiet->Play();
    EXPECT_FLOAT_EQ(Level(), 0.75f);

    quiet->SetClip(nullptr);
    quiet->Play();
    EXPECT_TRUE(log.Contains("on quiet has no clip"));
    // Only the music's 0.5 is left: after losing its clip, the quiet source no longer adds its
    // 0.25.
    EXPECT_FLOAT_EQ(Level(), 0.5f);
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyToWhatIsPlaying) {
    AudioSource* sound = Source(GameObject::Create("sound"), Constant(0.5f));
    sound->PlayOneShot(Constant(0.5f), 0.5f);
    sound->SetVolume(0.5f);
    // The source's volume also scales the one-shot, on top of the one-shot's own: 0.5 × 0.5 = 0.25
    // for the clip and 0.5 × 0.5 × 0.5 = 0.125 for the one-shot.
    EXPECT_FLOAT_EQ(Level(), 0.25f + 0.125f);

    sound->SetMute(true);
    EXPECT_EQ(Level(), 0.0f);
    EXPECT_TRUE(sound->isPlaying()) << "muted, not stopped";
    sound->SetMute(false);
    // Back to the level from before muting, so mute leaves the volume setting as it was.
    EXPECT_FLOAT_EQ(Level(), 0.375f);

    Log::Capture log;
    sound->SetVolume(std::nanf(""));
    EXPECT_TRUE(log.Contains("not a number"));
    // As in the mixer, a volume that is not a number means silence.
    EXPECT_EQ(Level(), 0.0f);
    sound->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(sound->volume(), 1.0f);
}

TEST_F(AudioSourceTest, HeadlessSoundsEndOnRealFrameTime) {
    AudioSource* blip = Source(GameObject::Create("blip"), Constant(0.5f, 0.1f), false);
    AudioSource* loop = Source(GameObject::Create("loop"), Constant(0.5f, 0.1f), true);
    Time::timeScale = 0.0f;  // a paused game keeps its sound clock
    // Five frames use 4000 of the clip's 4800 samples, and the sixth uses up the rest.
    Frames(5);
    EXPECT_TRUE(blip->isPlaying());
    Frames(1);
    EXPECT_FALSE(blip->isPlaying());
    // Sixty frames are a whole second, ten times the length of the looped clip.
    Frames(60);
    EXPECT_TRUE(loop->isPlaying());
    loop->SetLoop(false);
    // One pass takes six frames, so whatever was left of the current pass is over by then.
    Frames(6);
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(AudioSourceTest, CloneTakesSettingsButNotThePlayback) {
    GameObject* original = GameObject::Create("music");
    AudioSource* source = Source(original, Constant(0.25f));
    source->SetVolume(0.5f);
    source->SetMute(true);
    // Has to come before the copy is made: the copy takes this setting over, and would otherwise
    // start playing by itself.
    source->SetPlayOnAwake(false);

    auto* copy = Instantiate(original)->GetComponent<AudioSource>();
    EXPECT_EQ(copy->clip(), source->clip());
    EXPECT_FLOAT_EQ(copy->volume(), 0.5f);
    EXPECT_TRUE(copy->loop());
    EXPECT_TRUE(copy->mute());
    EXPECT_FALSE(copy->isPlaying());
    copy->Stop();
    EXPECT_TRUE(source->isPlaying()) << "the copy's Stop must not reach the original's voice";

    copy->SetMute(false);
    copy->Play();
    source->Stop();
    // Only the copy sounds, at the volume it was given by cloning: 0.25 × 0.5 = 0.125.
    EXPECT_FLOAT_EQ(Level(), 0.125f);
}

// No engine exists here, so Play and PlayOneShot have nothing to play on. They must do nothing,
// and the source must not claim to be playing.
TEST(AudioEngine, WithoutOneSourcesStaySilent) {
    World world;
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>(Constant(0.5f));
    source->Play();
    source->PlayOneShot(Constant(0.5f));
    world.Frame(kFrame);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioEngine, SpeakersWithoutADeviceLogOnceAndRunSilent) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because the pointer from getenv may no longer be valid after the setenv
    // below.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        Log::Capture log;
        AudioEngine audio(AudioEngine::Output::Speakers);
        World world;
        EXPECT_TRUE(log.Lines().empty()) << "nothing opens before the first sound";
        auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>(Constant(0.5f, 0.05f));
        source->PlayOneShot(Constant(0.5f));
        // Two sounds have been started by now, the clip on being added and the one-shot, yet the
        // missing device is logged once.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("dummy"));
        // The clip's 0.05 s are three frames. The one-shot lasts a second, so isPlaying turning
        // false here speaks for the clip alone.
        for (int i = 0; i < 3; ++i) world.Frame(kFrame);
        EXPECT_FALSE(source->isPlaying()) << "drained on frames";
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    // Puts the variable back, or removes it if it was not set, so that later tests in the process
    // see the environment as it was. By now the engine and world above are gone.
    saved ? setenv("SDL_AUDIODRIVER", saved->c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
}
