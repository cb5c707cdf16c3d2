#pragma once
// A world for the pool and map-fixture tests: captured log lines and builders for the small
// scenes the tests need.
#include "map/SCR_Pool.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/SceneTest.h"

#include <string>

class FixtureScene : public test_kit::SceneTest {
protected:
    explicit FixtureScene(RunOptions options = {}) : SceneTest(std::move(options)) {}

    static engine::GameObject* At(const std::string& name, const engine::Vector3& position,
                                  engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->transform()->SetPosition(position);
        return go;
    }
    // A runner's body: a kinematic capsule of the game's size standing on `feet`.
    static engine::GameObject* Runner(const std::string& name, const engine::Vector3& feet, const std::string& tag) {
        engine::GameObject* go = At(name, feet);
        go->SetTag(tag);
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.05f);
        capsule->SetHeight(0.25f);
        capsule->SetCenter({0, 0.125f, 0});
        go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        return go;
    }
    static engine::BoxCollider* TriggerBox(const std::string& name, const engine::Vector3& center,
                                           const engine::Vector3& size, const std::string& tag) {
        engine::GameObject* go = At(name, center);
        go->SetTag(tag);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(true);
        return box;
    }

    engine::Log::Capture log;
};
