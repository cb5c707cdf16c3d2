/*
 * Simulates particle effects on the CPU, one step per frame. Enabling a component registers it
 * with a per-world system, whose animation-phase hook drops dead or inactive entries and then
 * simulates the rest. Playing emits a burst and resets the emission clock; each step ages and
 * moves the live particles before emitting new ones, so a newborn is first seen at age 0.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/device/Device.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Advances the world's particle systems once a frame, in the animation phase.
class ParticleSystems final : public WorldSystem {
public:
    explicit ParticleSystems(World& world) {
        world.AddPhaseHook(FramePhase::Animation, [this] { Step(Time::deltaTime); });
    }
    void Track(ParticleSystem* system) {
        // A component switched off and on again between two steps is still listed; a second entry
        // would simulate it twice a frame.
        if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.emplace_back(system);
    }

private:
    void Step(float dt) {
        // OnDisable does not untrack, so this sweep must run before the loop dereferences the
        // entries.
        std::erase_if(systems_, [](const Ref<ParticleSystem>& s) { return !s || !s->isActiveAndEnabled(); });
        for (auto& s : systems_) s->Simulate(dt);
    }
    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace

ParticleSystem* ParticleSystem::AddTo(GameObject* object, const ParticleSettings& settings) {
    auto* system = object->AddComponent<ParticleSystem>();
    static_cast<ParticleSettings&>(*system) = settings;
    return system;
}

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
    emissionDebt_ = 0;
    Emit(burstCount);
}

// Live particles stay and fade out, since Simulate moves them before it checks playing_.
void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::OnEnable() {
    if (World* world = World::CurrentOrNull()) world->System<ParticleSystems>().Track(this);
    ListInRenderScene(this);
    if (playOnAwake) {
        particles_.clear();
        Play();
    }
}

void ParticleSystem::OnDisable() {
    UnlistFromRenderScene(this);
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform()->position();
    for (int i = 0; i < count; ++i) {
        Particle p;
        const float yaw = Random::Range(0.0f, 2.0f * Mathf::PI);
        // Tilt is measured from straight up: a spread of 0.5 allows up to 45 degrees.
        const float tilt = Random::Range(0.0f, spread) * Mathf::PI * 0.5f;
        const Vector3 direction{std::sin(tilt) * std::cos(yaw), std::cos(tilt), std::sin(tilt) * std::sin(yaw)};
        p.position = origin + direction * shapeRadius;
        p.velocity = direction * startSpeed * Random::Range(0.6f, 1.0f);
        p.lifetime = startLifetime * Random::Range(0.7f, 1.0f);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
        // Age can pass the lifetime in a particle's last step, and the unclamped lerp would
        // overshoot endColor.
        p.color = Color::LerpUnclamped(startColor, endColor, std::min(1.0f, p.age / p.lifetime));
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    elapsed_ += dt;
    if (emissionRate > 0) {
        // Carries the fraction over: at 20 per second and 0.02 s steps, 0.4 builds up to 1.2 on
        // the third step, which emits one and keeps 0.2.
        emissionDebt_ += emissionRate * dt;
        const int whole = static_cast<int>(emissionDebt_);
        emissionDebt_ -= static_cast<float>(whole);
        Emit(whole);
    }
    if (elapsed_ >= duration) {
        if (loop) {
            elapsed_ = 0;
            Emit(burstCount);
        } else {
            playing_ = false;
        }
    }
}

}  // namespace engine
