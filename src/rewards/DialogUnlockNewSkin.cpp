#include "rewards/DialogUnlockNewSkin.h"

#include "data/DataGame.h"
#include "data/PlayerprefSave.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "rewards/ChangeCostumePlayer.h"
#include "runners/RunnerAnimatorNames.h"
#include "services/ControlAds.h"
#include "ui/UIController.h"

void DialogUnlockNewSkin::Awake() { Instance = this; }

void DialogUnlockNewSkin::OnEnable() {
    // Dressed as it shows, not before its next frame: the frame that shows it draws the costume
    // and its name, and every showing presents the costume asked for then.
    engine::Log::Info("id costume: {}", PlayerprefSave::idTemp);
    idCharacterShow = PlayerprefSave::idTemp;
    if (!showCharacter(idCharacterShow)) {
        Close();
        return;
    }
    if (animCharacter) animCharacter->Play(RunnerAnimator::State::Hello, -1, 0.0f);
}

bool DialogUnlockNewSkin::showCharacter(int id) {
    for (const engine::Ref<engine::GameObject>& model : characters) {
        if (model) model->SetActive(false);
    }
    if (id < 0 || id >= static_cast<int>(characters.size())) {
        engine::Log::Info("DialogUnlockNewSkin: costume {} has no model (of {}); none shown", id, characters.size());
        return false;
    }
    if (Base_1) Base_1->SetActive(id != kCostumeWithoutBase);
    if (characters[static_cast<size_t>(id)]) characters[static_cast<size_t>(id)]->SetActive(true);
    const DataGame* game = DataGame::Instance.get();
    const DataCharacterPtr catalogue = game ? game->dataCharacter : nullptr;
    if (txtName && catalogue && static_cast<size_t>(id) < catalogue->characters.size()) {
        txtName->text = catalogue->characters[static_cast<size_t>(id)].Name_Character;
    }
    return true;
}

void DialogUnlockNewSkin::btnVideoUnlockClick() {
    // A reward that lands after the scene was reloaded grants nothing.
    if (!ControlAds::ShowVideoAdsFor(*this, &DialogUnlockNewSkin::OnCompliteAdsSkin, &DialogUnlockNewSkin::OnFailAdsSkin)) {
        engine::Log::Info("DialogUnlockNewSkin: no ads facade; costume {} stays locked", idCharacterShow);
        return;
    }
    videoPending_ = true;  // the outcome is posted to a later frame, never heard within the request
}

void DialogUnlockNewSkin::btnNoThanksClick() { Close(); }

void DialogUnlockNewSkin::OnCompliteAdsSkin() {
    engine::Log::Info("OnCompliteAdsSkin");
    // Only the video this dialog asked for, while it still shows, unlocks its costume, and once.
    if (!videoPending_ || !Dialog || !Dialog->activeInHierarchy()) {
        engine::Log::Info("DialogUnlockNewSkin: a reward with no video pending or the dialog closed; nothing granted");
        return;
    }
    videoPending_ = false;
    {
        engine::SettingsBatch batch;
        PlayerprefSave::UnlockCostume(idCharacterShow);
        // Not saved: the offer stays on screen, to be taken by another video or declined.
        if (!UIController::SavedOrToldOnScreen(batch)) return;
    }
    // The runner in the win screen's close-up wears the new costume at once.
    ChangeCostumePlayer::WearNow();
    Close();
}

void DialogUnlockNewSkin::OnFailAdsSkin() {
    engine::Log::Info("OnFailAdsSkin");
    // The dialog stays open after a failure, so the player can ask for another video.
    videoPending_ = false;
}

void DialogUnlockNewSkin::Close() {
    videoPending_ = false;
    if (Dialog) Dialog->SetActive(false);
}
