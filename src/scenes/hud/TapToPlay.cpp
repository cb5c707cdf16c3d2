/*
 * Covers the canvas with an invisible button that starts the level, and takes itself away once the
 * game is no longer in GameReady. Update and Press both ask WaitingOnMenu, so the prompt's
 * visibility and the tap follow the same rule.
 */
#include "scenes/hud/TapToPlay.h"

#include "flow/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIController.h"

namespace {

constexpr engine::Vector2 kPromptSize{900, 120};
constexpr float kPromptAboveBottom = 260;

bool WaitingOnMenu() {
    const GameManager* manager = GameManager::Instance();
    // No manager counts as not waiting, which hides the prompt and ignores taps.
    return manager && manager->gameState == GameState::GameReady;
}

}  // namespace

void TapToPlay::Update() {
    // The level may also be started by other means (the bot); the prompt goes with the menu.
    if (!WaitingOnMenu()) gameObject()->SetActive(false);
}

void TapToPlay::Press() {
    // A tap can arrive after the state has changed but before Update has hidden the button.
    if (!WaitingOnMenu()) return;
    // Hidden before the start call, so one prompt gives one start.
    gameObject()->SetActive(false);
    if (UIController* ui = UIController::Instance()) ui->GameStart();
}

void BuildTapToPlay(engine::Canvas& canvas) {
    engine::GameObject* area = engine::CreateUiObject("TapToPlay", canvas.transform());
    area->GetComponent<engine::RectTransform>()->Stretch();
    auto* target = area->AddComponent<engine::Image>();
    // Fully transparent: the image is there to give the button an area that receives taps.
    target->color = {0, 0, 0, 0};
    auto* tap = area->AddComponent<TapToPlay>();
    area->AddComponent<engine::Button>()->onClick.AddListener(tap, &TapToPlay::Press);

    engine::GameObject* prompt = engine::CreateUiObject("Prompt", area->transform(), kPromptSize);
    auto* rect = prompt->GetComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.0f};
    rect->SetAnchoredPosition({0, kPromptAboveBottom});
    auto* text = prompt->AddComponent<engine::Text>();
    text->text = "Tap to play";
    text->fontSize = 80;
    text->raycastTarget = false;
}
