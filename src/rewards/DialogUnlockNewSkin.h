#pragma once
// The new-costume dialog: over the win screen it presents the costume whose unlock level the
// player has just reached (PlayerprefSave::idTemp, set by the win screen before the dialog shows),
// its model turning with its name, and offers it for a rewarded video. Closing it, or a video that
// fails, leaves the costume locked; a reward that lands after the dialog closed grants nothing.
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

#include <vector>

class DialogUnlockNewSkin : public engine::Cloneable<DialogUnlockNewSkin> {
public:
    // The one costume worn without the base body in this dialog.
    static constexpr int kCostumeWithoutBase = 8;

    // The dialog of the current scene, once it has shown.
    static inline engine::Ref<DialogUnlockNewSkin> Instance;

    engine::Ref<engine::GameObject> Dialog;               // what shows and hides
    std::vector<engine::Ref<engine::GameObject>> characters;  // costume models, by costume id
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Animator> animCharacter;
    engine::Ref<engine::GameObject> Base_1;  // the base body under the costumes
    int idCharacterShow = 0;

    void Awake() override;
    // Presents PlayerprefSave::idTemp each time the dialog shows; an id without a model closes it.
    void OnEnable() override;

    // False when the id has no model: every model is hidden.
    bool showCharacter(int id);
    // The video button: asks for a rewarded video whose reward runs OnCompliteAdsSkin.
    void btnVideoUnlockClick();
    // The close button: the costume stays locked.
    void btnNoThanksClick();
    void OnCompliteAdsSkin();
    void OnFailAdsSkin();

private:
    void Close();

    bool videoPending_ = false;  // one video asked for, one unlock at most
};
