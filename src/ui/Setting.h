#pragma once
// The settings panel's switches for sound effects and music. Both are saved ("OnSound",
// "OnMusic": 0, also the value of a fresh install, means on; 1 mutes) and applied to the scene's
// two audio sources whenever this component is enabled and whenever a switch is pressed: a
// disabled source reaches the mixer no more.
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

class Setting : public engine::Cloneable<Setting> {
public:
    // Scene data.
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::Animator> animBtnSound;  // bool parameter "on"
    engine::Ref<engine::Animator> animBtnMusic;

    void OpenUiSetting();
    void CloseUiSetting();
    void BtnSoundClick();
    void BtnMusicClick();

    void OnEnable() override;
};
