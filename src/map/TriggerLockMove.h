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
    // The runner's interface, cast once per runner rather than on every contact. A copy starts
    // empty: a clone's handles point at the clone's runner, not at the one cast here.
    template <typename Interface>
    struct KeptCast {
        engine::Ref<engine::Component> of;
        Interface* as = nullptr;
        KeptCast() = default;
        KeptCast(const KeptCast&) {}
        KeptCast& operator=(const KeptCast&) { return *this = KeptCast(); }
        KeptCast& operator=(KeptCast&&) = default;
        Interface* For(const engine::Ref<engine::Component>& runner);
    };

    IBoundedPlayer* Player() const;
    IBoundedEnemy* BoundedEnemy() const;

    mutable KeptCast<IBoundedPlayer> player_;
    mutable KeptCast<IBoundedEnemy> enemy_;
};
