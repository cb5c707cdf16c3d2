#include "runners/Enemy.h"

void Enemy::EnemyBeginStart() {}
void Enemy::loadIsChase() {}
void Enemy::loadUiHP() {}
void Enemy::Continue() {}
void Enemy::playAnimWin() {}
void Enemy::playAnimDie() {}
