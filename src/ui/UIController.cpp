#include "ui/UIController.h"

void UIController::GameStart() {}
void UIController::ShowGameWin() {}
void UIController::ShowGameOver() {}
