#include "map/Laser.h"

#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {
constexpr std::string_view kPlayerTag = "Player";
}  // namespace

void Laser::OnEnable() {
    staticCast_.reset();  // a reused laser may stand in another map
    if (eff_laser) eff_laser->SetActive(false);
    if (!lineRenderer || !startPoint || !endPoint) {
        engine::Log::Info("Laser: {} needs a line renderer, a start point and an end point; it stays dark",
                          gameObject()->name());
        if (lineRenderer) lineRenderer->SetEnabled(false);
        return;
    }
    StartCoroutine(Pulse());
}

engine::Coroutine Laser::Pulse() {
    for (;;) {
        if (lineRenderer) lineRenderer->SetEnabled(false);
        co_await engine::WaitForSeconds(timeLaser);
        if (lineRenderer) {
            lineRenderer->SetEnabled(true);
            // Routines run after Update: aimed now, the beam's first frame is drawn where its
            // points are today (a turned map moved them since it was built).
            AimBeam();
        }
        co_await engine::WaitForSeconds(timeLaser);
    }
}

void Laser::Update() {
    if (!lineRenderer || !lineRenderer->enabled() || !startPoint || !endPoint) return;
    const engine::Vector3 start = startPoint->position();
    const engine::Vector3 end = endPoint->position();
    if (staticCast_ && staticCast_->start == start && staticCast_->end == end &&
        !BodyMayBeOn(start, end, staticCast_->reach)) {
        if (staticCast_->hit) AimBeam();
        return;
    }
    // A beam mostly ends on what stops it: a ray a little longer than the beam finds the same
    // first hit as the full range for a fraction of the broadphase work. Only one that finds
    // nothing there looks on to kRange.
    const float beam = engine::Vector3::Distance(start, end) + kBeamSlack;
    engine::RaycastHit hit;
    const auto cast = [&](float range) {
        return engine::Physics::Raycast(start, end - start, range, engine::Physics::kDefaultRaycastLayers, &hit);
    };
    float reach = beam;
    bool found = beam < kRange && cast(beam);
    if (!found) {
        reach = kRange;
        found = cast(kRange);
    }
    staticCast_.reset();
    if (!BodyMayBeOn(start, end, reach)) staticCast_ = StaticCast{start, end, reach, found};
    if (!found) return;
    AimBeam();
    if (hit.collider->CompareTag(kPlayerTag)) HitPlayer(*hit.collider);
}

bool Laser::BodyMayBeOn(const engine::Vector3& start, const engine::Vector3& end, float reach) {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    if (!physics) return true;
    const float length = engine::Vector3::Distance(start, end);
    const engine::Vector3 far = length > 0 ? start + (end - start) * (reach / length) : start;
    return physics->AnyBodyMayMeet(start, far);
}

void Laser::AimBeam() {
    if (lineRenderer && endPoint) lineRenderer->positions = {transform()->position(), endPoint->position()};
}

void Laser::HitPlayer(engine::Collider& hit) {
    if (ILaserTarget* player = hit.GetComponentInParent<ILaserTarget>()) {
        player->Attacked(kDamagePerFrame);
    } else {
        warn_("Laser: {} is tagged Player but no runner above it takes damage", hit.gameObject()->name());
    }
}

void Laser::ShowLaser() {
    if (!lineRenderer || !startPoint || !endPoint) {
        engine::Log::Info("Laser: {} cannot show a beam without its line renderer and both points",
                          gameObject()->name());
        return;
    }
    if (!lineRenderer->enabled()) lineRenderer->SetEnabled(true);
    const engine::Vector3 start = startPoint->position();
    const engine::Vector3 end = endPoint->position();
    lineRenderer->positions = {start, end};
    if (!impactEffect) return;
    const engine::Vector3 towardsStart = (start - end).normalized();
    impactEffect->transform()->SetPosition(end + towardsStart);
    impactEffect->transform()->SetRotation(engine::Quaternion::LookRotation(towardsStart));
}
