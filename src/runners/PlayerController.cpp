#include "runners/PlayerController.h"

void PlayerController::StartPlayGame() {}
void PlayerController::loadIsChase() {}
void PlayerController::loadUiHP() {}
void PlayerController::creatArrow(const SceneObjectList& /*listDiamond*/) {}
void PlayerController::disableArrow(bool /*check*/) {}
void PlayerController::Continue() {}
void PlayerController::playAnimWin() {}
void PlayerController::playAnimDie() {}
