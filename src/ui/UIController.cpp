// The controller's life: one attempt of a level, from the scene's creation to its reload.
#include "ui/UIController.h"

#include "data/PlayerPrefsController.h"
#include "flow/GameManager.h"

namespace {

constexpr float kShowUpdateDelaySeconds = 0.1f;

}  // namespace

void UIController::OnSingletonAwake() { LevelHud::Register(this); }

void UIController::OnEnable() {
    startShowingAnim();
    Invoke(&UIController::showUiUpdate, kShowUpdateDelaySeconds);
}

void UIController::Start() {
    if (!gameManager) gameManager = GameManager::Instance();
    Level = PlayerPrefsController::Level() + 1;
    CheckIfDamageUnlocked();
    if (CameraViewWinOver) CameraViewWinOver->SetActive(false);
    if (CanvasUI) CanvasUI->SetActive(false);
    LoadSpin();
}

void UIController::Update() { loadTimePlay(); }
