#pragma once
// A computer-controlled runner: chases the player, or flees from it in a "Catch" level.
#include "platform/scene/Component.h"

class GameManager;

class Enemy : public engine::Cloneable<Enemy> {
public:
    int idEnemy = 0;
    engine::Ref<GameManager> gameManager;
    bool _isLive = false;
    bool _isMove = false;
    bool _isChase = false;

    void EnemyBeginStart();
    void loadIsChase();
    void loadUiHP();
    void Continue();
    void playAnimWin();
    void playAnimDie();
};
