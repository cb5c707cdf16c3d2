#pragma once
// A pulsing laser beam: off and on for timeLaser seconds each, starting with off on every enable.
// While it is on, the player is hurt every frame in which it is the first thing in the beam.
// The beam is cast again only when an end moved or a body may be on it: the map around it holds still.
#include "platform/animation/WarnOnce.h"
#include "platform/render/LineRenderer.h"
#include "platform/schedule/Coroutine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <optional>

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

    // A cast that met only static shapes: while the ends stay put and no body comes near its
    // reach, another would meet the same shapes, and could not find the player (who runs on a body).
    struct StaticCast {
        engine::Vector3 start, end;
        float reach = 0;
        bool hit = false;
    };

    engine::Coroutine Pulse();
    void AimBeam();
    void HitPlayer(engine::Collider& hit);
    // Whether a body may be within the cast from `start` towards `end` as far as `reach`.
    static bool BodyMayBeOn(const engine::Vector3& start, const engine::Vector3& end, float reach);

    engine::WarnOnce warn_;
    std::optional<StaticCast> staticCast_;
};
