// The canvas of the end-of-level screens: a shade over the game, the close-up camera view behind
// it, and the win and loss panels.
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenMotions.h"
#include "scenes/screens/UiKit.h"
#include "ui/UIController.h"

using namespace ScreenKit;

void BuildEndScreens(UIController& ui) {
    engine::Canvas* canvas = OwnCanvas("EndScreensCanvas", kEndScreensOrder);
    engine::GameObject* screens = FullScreen("CanvasUI", canvas->transform());
    // Light enough to see the player's close-up; it also keeps taps off the level below.
    Picture(FullScreen("Shade", screens->transform()), nullptr, {0.03f, 0.04f, 0.1f, 0.45f})->raycastTarget = true;
    BuildWinPanel(ui, screens->transform());
    BuildLosePanel(ui, screens->transform());
    ui.CanvasUI = screens;

    engine::GameObject* view = engine::GameObject::Create("CameraViewWinOver");
    view->AddComponent<WinOverView>();
    ui.CameraViewWinOver = view;
}
