#pragma once
// The runner the user steers.
#include "map/MapSetup.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class PlayerController : public engine::Cloneable<PlayerController> {
public:
    engine::Ref<engine::GameObject> objHp;  // hit-point bar over the runner

    bool _isLive = false;
    bool _isChase = false;  // the player hunts the enemy ("Catch" level)

    void StartPlayGame();
    void loadIsChase();
    void loadUiHP();
    void creatArrow(const SceneObjectList& listDiamond);
    void disableArrow(bool check);
    void Continue();
    void playAnimWin();
    void playAnimDie();
};
