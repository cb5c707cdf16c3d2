/*
 * Keeps two audio switches in step with their saved flags. A press reads the flag, flips it, saves
 * it, then hands the new state to Apply, which sets the animator and the audio source together.
 * OnEnable sends the saved flags through the same helper, so sight and sound follow storage.
 */
#include "ui/Setting.h"

#include "data/PlayerprefSave.h"
#include "services/SendEventAnalytics.h"
#include "ui/UIController.h"

namespace {

constexpr int kOn = 0;
constexpr int kOff = 1;

// Either reference may be unset in the scene; the other still gets the state.
void Apply(bool on, const engine::Ref<engine::Animator>& toggle, const engine::Ref<engine::AudioSource>& source) {
    if (toggle) toggle->SetBool("on", on);
    if (source) source->SetEnabled(on);
}

void ShowSettings(bool shown) {
    UIController* ui = UIController::Instance();
    if (ui && ui->UISetting) ui->UISetting->SetActive(shown);
}

}  // namespace

void Setting::OnEnable() {
    Apply(PlayerprefSave::OnSound() == kOn, animBtnSound, sound);
    Apply(PlayerprefSave::OnMusic() == kOn, animBtnMusic, music);
}

void Setting::OpenUiSetting() {
    SendEventAnalytics::SendEvent_button_click("btn_setting_Click");
    ShowSettings(true);
    // The switches' animators start from their defaults each time the panel shows.
    OnEnable();
}

void Setting::CloseUiSetting() {
    SendEventAnalytics::SendEvent_button_click("btn_close_setting_Click");
    ShowSettings(false);
}

void Setting::BtnSoundClick() {
    SendEventAnalytics::SendEvent_button_click("btn_sound_Click");
    // A saved value other than 0 counts as off: 1 becomes 0 and the source is enabled.
    const bool on = PlayerprefSave::OnSound() != kOn;  // off now: switch on
    PlayerprefSave::SetOnSound(on ? kOn : kOff);
    Apply(on, animBtnSound, sound);
}

void Setting::BtnMusicClick() {
    SendEventAnalytics::SendEvent_button_click("btn_music_Click");
    const bool on = PlayerprefSave::OnMusic() != kOn;
    PlayerprefSave::SetOnMusic(on ? kOn : kOff);
    Apply(on, animBtnMusic, music);
}
