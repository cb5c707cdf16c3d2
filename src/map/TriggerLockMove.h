#pragma once
// On a runner: keeps it inside the play area, which is made of trigger volumes tagged
// "boundMove". A player that leaves every volume is locked until it touches one again; an enemy
// that leaves one turns back.
#include "platform/scene/Component.h"

// Implemented by the player runner: its movement lock.
class IBoundedPlayer {
public:
    virtual ~IBoundedPlayer() = default;
    virtual bool isLive() const = 0;      // the runner's _isLive: only a live player is held
    virtual bool isLockMove() const = 0;  // the runner's _lockMove
    virtual void LockMove(bool check) = 0;
};

// Implemented by the enemy runner: turning back into the play area.
class IBoundedEnemy {
public:
    virtual ~IBoundedEnemy() = default;
    virtual void RunBack() = 0;
};

class TriggerLockMove : public engine::Cloneable<TriggerLockMove> {
public:
    // The runner this belongs to; exactly one is set: an IBoundedPlayer or an IBoundedEnemy.
    engine::Ref<engine::Component> playerController;
    engine::Ref<engine::Component> enemy;

    void Start() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    IBoundedPlayer* Player() const;
    IBoundedEnemy* BoundedEnemy() const;
};
