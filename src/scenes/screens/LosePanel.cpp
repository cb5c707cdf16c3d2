// The loss screen: "Level n", the gems this attempt earned, a continue by video and a retry.
#include "scenes/screens/EndPanelParts.h"
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenMotions.h"
#include "ui/UIController.h"
#include "ui/motion/UIAnimations.h"

using namespace ScreenKit;

void BuildLosePanel(UIController& ui, engine::Transform* endScreens) {
    using namespace EndPanelParts;
    // Panel comes before Title and GemLine, which both add to the pop-in list it creates. The
    // panel is returned inactive, so everything below is built while it is hidden.
    engine::GameObject* panel = Panel("PanelGameOver", endScreens);
    ui.panelGameOver = panel;
    ui.txtLevelLose = Title(panel, "FAILED", Colours::kRed);
    ui.txtDiamondLose = GemLine(panel);

    PillButton carryOn = MakePillButton("BtnContinue", panel->transform(), kBigButton, kBottom,
                                        {0, kBigButtonAboveBottom}, Colours::kBlue, "video", "CONTINUE");
    carryOn.button->onClick.AddListener(&ui, &UIController::btnContinueClick);
    // Only the continue button gets the repeating pulse component; the retry button's pulse object
    // is left as made. Neither button is added to the panel's pop-in list.
    carryOn.pulse->gameObject()->AddComponent<PulseOnEnable>();

    PillButton retry = MakePillButton("BtnRetry", panel->transform(), kSmallButton, kBottom,
                                      {0, kSmallButtonAboveBottom}, Colours::kOrange, "retry", "RETRY");
    retry.button->onClick.AddListener(&ui, &UIController::btnReplayClick);
}
