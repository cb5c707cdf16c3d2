/*
 * Start dresses the model from the save, while WearNow leaves the dressing to the GameManager and
 * does nothing without one.
 */
#include "rewards/ChangeCostumePlayer.h"

#include "data/PlayerprefSave.h"
#include "flow/GameManager.h"

void ChangeCostumePlayer::Start() { ChangeCostume(PlayerprefSave::CurrentCostume()); }

void ChangeCostumePlayer::ChangeCostume(int id) {
    // An id of -1 matches no index, so every costume hides and the base body stays.
    for (size_t i = 0; i < costumes.size(); ++i) {
        if (costumes[i]) costumes[i]->SetActive(static_cast<int>(i) == id);
    }
    if (skinDefault) skinDefault->SetActive(id != 7 && id != 8);
}

void ChangeCostumePlayer::WearNow() {
    if (GameManager* manager = GameManager::Instance()) manager->ShowCharacter();
}
