// The win screen's hand-over to the new-costume dialog: a win that brings the saved level up to the
// unlock level of a costume the player does not own yet presents that costume at once.
#include "data/PlayerprefSave.h"
#include "data/RemoteDataController.h"
#include "flow/GameManager.h"
#include "platform/log/Log.h"
#include "ui/UIController.h"

namespace {

// The first costume of the catalogue, not owned yet, whose unlock level is `levelReached`; -1 if
// the level reaches none. A costume with no shop row unlocks at level 0, which no win reaches.
int CostumeReachedAt(int levelReached, const DataCharacter& catalogue) {
    const RemoteDataController* tables = RemoteDataController::Instance();
    if (!tables) return -1;
    for (const Character& costume : catalogue.characters) {
        if (tables->getLevelUnlockCharacter(costume.Id_Character) != levelReached) continue;
        if (PlayerprefSave::CheckUnlockCostume(costume.Id_Character)) continue;
        return costume.Id_Character;
    }
    return -1;
}

}  // namespace

void UIController::OfferNewlyReachedCostume(int levelReached) {
    if (!unlockNewSkinUI || !gameManager || !gameManager->dataCharacter) return;
    const int id = CostumeReachedAt(levelReached, *gameManager->dataCharacter);
    if (id < 0) return;
    engine::Log::Info("UIController: level {} reaches costume {}; offering it", levelReached, id);
    PlayerprefSave::idTemp = id;
    unlockNewSkinUI->SetActive(true);
}
