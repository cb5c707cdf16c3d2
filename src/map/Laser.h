#pragma once
// A pulsing laser beam: off and on for timeLaser seconds each, starting with off on every enable.
// While it is on, the player is hurt every frame in which it is the first thing in the beam.
#include "platform/animation/WarnOnce.h"
#include "platform/render/LineRenderer.h"
#include "platform/schedule/Coroutine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

// Implemented by the player runner: the damage the beam deals.
class ILaserTarget {
public:
    virtual ~ILaserTarget() = default;
    virtual void Attacked(int dame) = 0;
};

class Laser : public engine::Cloneable<Laser> {
public:
    float timeLaser = 1.0f;  // seconds off, then seconds on
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    engine::Ref<engine::LineRenderer> lineRenderer;  // the beam; enabled while it is on
    engine::Ref<engine::GameObject> impactEffect;
    engine::Ref<engine::GameObject> eff_laser;

    void OnEnable() override;
    void Update() override;
    // Shows the beam from startPoint to endPoint with the impact at its far end.
    void ShowLaser();

private:
    static constexpr int kDamagePerFrame = 2;
    static constexpr float kRange = 100.0f;
    static constexpr float kBeamSlack = 0.05f;  // past the end point, where it meets its wall

    engine::Coroutine Pulse();
    void AimBeam();
    void HitPlayer(engine::Collider& hit);

    engine::WarnOnce warn_;
};
