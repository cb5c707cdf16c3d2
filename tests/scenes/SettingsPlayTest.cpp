// The settings on the shipped main screen: the gear opens the panel, the switches follow the saved
// choices and really silence their sources at the mixer's output, and the choice holds across a
// reload of the scene, and each switch looks its state; buttons shrink while held, unless they are
// at scale 0.
#include "data/PlayerprefSave.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "scenes/MainScreenScene.h"
#include "scenes/art/GameSounds.h"
#include "scenes/screens/ScreenIcons.h"
#include "scenes/screens/UiKit.h"
#include "ui/Setting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

// Drives the settings panel with the pointer and judges the outcome from outside: by the samples
// the mixer renders, the quads the UI would draw, the scale of a held widget and the saved values.
// The tests begin with Launch, which leaves the game on its main screen, and open the panel
// through the gear where they need the switches. Play then runs frames where an animation or a
// reload has to finish. Sound is measured apart from the frames: Loudness renders straight from
// the mixer, so two calls in a row hear two successive stretches.
class SettingsPlay : public MainScreenScene {
protected:
    // Looked up anew at each call, because the scene reload in one of the tests replaces the
    // component; a kept reference would outlive its object.
    Setting& Settings() { return *world.Find("Setting")->GetComponent<Setting>(); }
    // Holds the pointer on the widget's centre for `seconds`; returns the widget's scale then.
    float HeldScale(std::string_view name, float seconds) {
        engine::GameObject* widget = world.Find(name);
        const engine::Vector2 point =
            engine::UiSystem::For(world).WindowPointOf(*widget->GetComponent<engine::RectTransform>());
        engine::Input::PointerDown(point);
        Play(seconds);
        // Read before the release, since the button grows back during the second Play. The release
        // also completes a click, so a widget that reacts has done its action by the time this
        // returns.
        const float held = widget->transform()->localScale().x;
        engine::Input::PointerUp(point);
        Play(seconds);
        return held;
    }
    // The loudest sample of the next tenth of a second of the mix.
    float Loudness() {
        // 4800 samples per channel, a tenth of a second at 48 kHz, with the channels side by side
        // in one buffer.
        std::vector<float> stereo(4800 * engine::AudioMixer::kChannels);
        audio.mixer().Render(stereo);
        float peak = 0;
        // The peak starts at 0 and takes absolute values, so a result of exactly 0 means that
        // every sample was silent.
        for (float s : stereo) peak = std::max(peak, std::abs(s));
        return peak;
    }
    // The colour drawn on top at the centre of the active widget `name`.
    engine::Color ColourAtCentreOf(std::string_view name) {
        engine::UiSystem& ui = engine::UiSystem::For(world);
        const engine::Vector2 point = ui.WindowPointOf(*world.Find(name)->GetComponent<engine::RectTransform>());
        const engine::Vector2 screen = ui.screenSize();
        const engine::UiDrawList drawn =
            engine::BuildUiDrawList(world, static_cast<int>(screen.x), static_cast<int>(screen.y));
        engine::Color top = engine::Color::clear();
        for (const engine::UiQuad& quad : drawn.quads) {
            const bool covers = point.x > quad.min.x && point.x < quad.max.x && point.y > quad.min.y &&
                                point.y < quad.max.y;
            // Later quads are drawn over earlier ones, so the last match wins. Fully transparent
            // quads are passed over, as they would hide the colour really seen; with no match the
            // result stays clear.
            if (covers && quad.color.a > 0) top = quad.color;
        }
        return top;
    }
    // Played through the settings' own sound source, so that switching this source off is what
    // must silence it.
    void PlayEffect() { Settings().sound->PlayOneShot(engine::GameClip(engine::GameSound::Gem)); }
};

}  // namespace

TEST_F(SettingsPlay, AFreshInstallHasBothSourcesOnAndBothSwitchesOn) {
    Launch(0, 0);
    ASSERT_TRUE(TapWidget("BtnSetting"));
    ASSERT_TRUE(Ui().UISetting->activeInHierarchy());
    EXPECT_TRUE(Settings().sound->enabled());
    EXPECT_TRUE(Settings().music->enabled());
    EXPECT_TRUE(Settings().animBtnSound->GetBool("on"));
    EXPECT_TRUE(Settings().animBtnMusic->GetBool("on"));
    EXPECT_GT(Loudness(), 0.0f) << "the music plays";
}

TEST_F(SettingsPlay, SwitchedOffSourcesNoLongerReachTheMixerAndStayOffAfterCloseReopenAndReload) {
    Launch(0, 0);
    ASSERT_TRUE(TapWidget("BtnSetting"));
    ASSERT_TRUE(TapWidget("BtnMusic"));
    Play(0.1f);
    Loudness();  // what was mixed before the switch
    EXPECT_EQ(Loudness(), 0.0f) << "no music";
    // With the music already proven silent, whatever is heard next can only be the effect.
    PlayEffect();
    EXPECT_GT(Loudness(), 0.0f) << "the sound effects still play";
    ASSERT_TRUE(TapWidget("BtnSound"));
    PlayEffect();
    EXPECT_EQ(Loudness(), 0.0f) << "no sound effects";
    // The saved value for a switch that is off is 1, not 0; both switches have been tapped off by
    // now.
    EXPECT_EQ(PlayerprefSave::OnSound(), 1);
    EXPECT_EQ(PlayerprefSave::OnMusic(), 1);

    ASSERT_TRUE(TapWidget("BtnCloseSetting"));
    EXPECT_FALSE(Ui().UISetting->activeInHierarchy());
    ASSERT_TRUE(TapWidget("BtnSetting"));
    EXPECT_FALSE(Settings().animBtnSound->GetBool("on"));
    EXPECT_FALSE(Settings().sound->enabled());

    // The reload builds the sources and switches again, so their state afterwards can only come
    // from the saved choices.
    engine::SceneManager::Load(1);
    Play(1.0f);
    EXPECT_FALSE(Settings().sound->enabled());
    EXPECT_FALSE(Settings().music->enabled());
    EXPECT_EQ(Loudness(), 0.0f);
    ASSERT_TRUE(TapWidget("BtnSetting"));
    ASSERT_TRUE(TapWidget("BtnMusic"));
    Play(0.1f);
    EXPECT_GT(Loudness(), 0.0f) << "switched back on, the music plays again";
}

TEST_F(SettingsPlay, AButtonShrinksWhileHeldAndOneAtScaleZeroStaysAtZero) {
    Launch(0, 0);
    engine::Transform* gear = world.Find("BtnSetting")->transform();
    EXPECT_NEAR(HeldScale("BtnSetting", 0.2f), 0.85f, 1e-3f);
    EXPECT_NEAR(gear->localScale().x, 1.0f, 1e-3f) << "back on release";
    // Letting go of the gear counted as a click and opened the panel. It has to be closed here, or
    // the last check could not tell whether the gear at scale 0 reacted.
    ASSERT_TRUE(TapWidget("BtnCloseSetting"));

    gear->SetLocalScale(engine::Vector3::zero());
    EXPECT_EQ(HeldScale("BtnSetting", 0.2f), 0.0f);
    EXPECT_EQ(gear->localScale().x, 0.0f);
    EXPECT_FALSE(Ui().UISetting->activeInHierarchy()) << "a button at scale 0 does not react";
}

TEST_F(SettingsPlay, EachSwitchIsGreenWhenOnAndGreyWhenOff) {
    Launch(0, 0);
    ASSERT_TRUE(TapWidget("BtnSetting"));
    for (const char* name : {"BtnSound", "BtnMusic"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ColourAtCentreOf(name), ScreenKit::Colours::kGreen) << "a fresh switch is on";
        // The switch starts on, so the first tap turns it off and the second turns it on again;
        // the order of this list must follow the taps.
        for (const bool on : {false, true}) {
            ASSERT_TRUE(TapWidget(name));
            Play(0.1f);
            const engine::Color track = ColourAtCentreOf(name);
            if (on) {
                EXPECT_EQ(track, ScreenKit::Colours::kGreen);
            } else {
                // Grey means that red, green and blue lie close together, so the shade itself may
                // change without failing the test.
                EXPECT_NEAR(track.r, track.g, 0.1f) << "grey";
                EXPECT_NEAR(track.g, track.b, 0.1f) << "grey";
            }
        }
    }
}

TEST_F(SettingsPlay, TheCloseButtonShowsACrossNotTheRetryArrow) {
    Launch(0, 0);
    ASSERT_TRUE(TapWidget("BtnSetting"));
    engine::Transform* face = world.Find("BtnCloseSetting")->transform()->Find("Face");
    ASSERT_NE(face, nullptr);
    const auto* icon = face->Find("Icon")->GetComponent<engine::Image>();
    EXPECT_EQ(icon->sprite, ScreenIcons::Get("close"));
    // Guards against both names giving the same sprite, which the check above would not notice.
    EXPECT_NE(icon->sprite, ScreenIcons::Get("retry"));
}
