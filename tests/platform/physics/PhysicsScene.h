/*
 * Gives physics tests a fixture that owns a world, free functions that place objects in it, and a
 * recorder for trigger callbacks. Builders go through MakeObject, which sets name, layer and
 * position before the collider is added, and they return the component so that a test can adjust
 * it further. Tests then advance the world with Steps and compare the journal's lines, in order,
 * with what they expect.
 */
#pragma once
// A world at the game's scale: builders for ground, walls, runners and probes, plus a component
// that writes the trigger callbacks it receives into a journal.
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace physics_test {

inline constexpr int kGround = 8, kWall = 9, kPlayer = 10, kItem = 11;
inline constexpr float kStep = 0.02f;

struct TriggerJournal {
    std::vector<std::string> lines;
};

// Notes "<receiver>.<Enter|Stay|Exit>:<other>".
class TriggerRecorder : public engine::Cloneable<TriggerRecorder> {
public:
    explicit TriggerRecorder(TriggerJournal* journal = nullptr) : journal_(journal) {}
    void OnTriggerEnter(engine::Collider* other) override { Note("Enter", other); }
    void OnTriggerStay(engine::Collider* other) override { Note("Stay", other); }
    void OnTriggerExit(engine::Collider* other) override { Note("Exit", other); }

private:
    void Note(const char* what, engine::Collider* other) {
        if (journal_) journal_->lines.push_back(name() + "." + what + ":" + other->name());
    }
    // Not owned. Null turns recording off; otherwise the journal has to stay alive for as long as
    // callbacks can arrive.
    TriggerJournal* journal_;
};

inline engine::GameObject* MakeObject(const std::string& name, const engine::Vector3& position, int layer) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(position);
    return go;
}
inline engine::BoxCollider* Box(const std::string& name, const engine::Vector3& center, const engine::Vector3& size,
                                int layer, bool trigger = false) {
    auto* box = MakeObject(name, center, layer)->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
}
// A ground slab whose top face is y = 0.
inline engine::BoxCollider* Ground() { return Box("ground", {0, -0.5f, 0}, {20, 1, 20}, kGround); }
inline engine::SphereCollider* Sphere(const std::string& name, const engine::Vector3& center, float radius, int layer,
                                      bool trigger = false) {
    auto* sphere = MakeObject(name, center, layer)->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetTrigger(trigger);
    return sphere;
}
// The runner's body: a capsule of radius 0.05 and height 0.25 standing on its object's origin.
inline engine::Rigidbody* Runner(const std::string& name, const engine::Vector3& feet) {
    engine::GameObject* go = MakeObject(name, feet, kPlayer);
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.05f);
    capsule->SetHeight(0.25f);
    // Half the height of 0.25, so the capsule spans y from 0 to 0.25 above the feet instead of
    // being centred on them.
    capsule->SetCenter({0, 0.125f, 0});
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Without this, contacts could tip the capsule over.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    return body;
}

class PhysicsScene : public ::testing::Test {
protected:
    // The names are set through static calls, not on the world. gtest builds a new fixture for
    // each test, so they are set again each time.
    PhysicsScene() {
        engine::LayerMask::SetLayerName(kGround, "ground");
        engine::LayerMask::SetLayerName(kWall, "wall");
        engine::LayerMask::SetLayerName(kPlayer, "player");
        engine::LayerMask::SetLayerName(kItem, "item");
    }

    void Steps(int count) {
        // One frame per step: Steps(25) advances 25 frames of 0.02 s, 0.5 s in all.
        for (int i = 0; i < count; ++i) world.Frame(kStep);
    }

    engine::World world;
};

}  // namespace physics_test
