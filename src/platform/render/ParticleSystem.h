#pragma once
// A simple particle effect. It starts over each time its object becomes active (play on awake),
// so showing an effect object replays it.
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <vector>

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.02f;
    Color color = Color::white();
};

// Emitter settings; a builder names only those it changes: `{.loop = true, .burstCount = 6}`.
struct ParticleSettings {
    float duration = 1.0f;       // seconds of emission per cycle
    bool loop = false;
    bool playOnAwake = true;
    float startLifetime = 0.6f;
    float startSpeed = 0.3f;
    float startSize = 0.02f;
    Color startColor = Color::white();
    Color endColor = Color::clear();
    float emissionRate = 0.0f;   // particles per second while emitting
    int burstCount = 12;         // particles emitted at once when playing starts
    float spread = 1.0f;         // 0: straight up, 1: any direction of the upper half-sphere
    float gravity = -0.5f;       // units per second squared on y
    float shapeRadius = 0.02f;
};

class ParticleSystem : public Cloneable<ParticleSystem>, public ParticleSettings {
public:
    // A particle system on `object` with `settings`.
    static ParticleSystem* AddTo(GameObject* object, const ParticleSettings& settings);

    void Play();
    void Stop();
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the simulation; called by the particle phase of the frame.
    void Simulate(float deltaSeconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Emit(int count);

    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float emissionDebt_ = 0;
    bool playing_ = false;
};

}  // namespace engine
