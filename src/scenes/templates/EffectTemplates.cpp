#include "scenes/templates/EffectTemplates.h"

#include "map/OffPool.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"
#include "scenes/art/PropLooks.h"
#include "scenes/maps/GameLayers.h"

#include <string>

namespace {

using engine::GameObject;
using engine::Vector3;

struct BlastShape {
    float radius;
    float height;
    Vector3 center;
};

// Closed until GameManager opens it: a blast hurts only in its first moment.
GameObject* BuildBlast(const std::string& name, std::string_view tag, const BlastShape& shape) {
    GameObject* blast = GameObject::CreateTemplate(name);
    blast->SetTag(std::string(tag));
    blast->SetLayer(GameLayers::Zone);
    auto* capsule = blast->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(shape.radius);
    capsule->SetHeight(shape.height);
    capsule->SetCenter(shape.center);
    capsule->SetTrigger(true);
    capsule->SetEnabled(false);
    blast->AddComponent<OffPool>();
    return blast;
}

// Emitted over the first frames, never as a burst on enable: the pool shows an effect before its
// caller moves it into place.
void AddSparks(GameObject* effect, engine::ParticleSettings sparks) {
    sparks.burstCount = 0;
    engine::ParticleSystem::AddTo(effect, sparks);
}

}  // namespace

GameObject* BuildBoomTemplate() {
    GameObject* boom = BuildBlast("Boom", kBoomAttackTag, {0.25f, 0.6f, {0, 0.15f, 0}});
    AddSparks(boom, {.duration = 0.15f,
                     .startSpeed = 0.8f,
                     .startSize = 0.04f,
                     .startColor = {1.0f, 0.55f, 0.1f},
                     .endColor = {0.3f, 0.3f, 0.3f, 0.0f},
                     .emissionRate = 200.0f});
    return boom;
}

GameObject* BuildIceTemplate() {
    GameObject* ice = BuildBlast("Ice", kIceAttackTag, {0.15f, 0.4f, {}});
    Art::BuildIceBlockLook(ice->transform());
    return ice;
}

GameObject* BuildMudTemplate() {
    GameObject* mud = GameObject::CreateTemplate("Mud");
    GameObject* zone = GameObject::Create("Puddle", mud->transform());
    zone->transform()->SetLocalScale({0.4f, 0.01f, 0.4f});
    zone->SetTag(std::string(kMudAttackTag));
    zone->SetLayer(GameLayers::Zone);
    auto* puddle = zone->AddComponent<engine::MeshRenderer>();
    puddle->mesh = Art::MudPuddleMesh();
    puddle->material = Art::MudPuddleMaterial();
    // The field is live while its mesh shows; GameManager shows it when it lays the mud.
    puddle->SetEnabled(false);
    auto* area = zone->AddComponent<engine::BoxCollider>();
    area->SetSize({1.0f, 5.0f, 1.0f});  // in the puddle's own scale: a 0.4 × 0.05 × 0.4 field
    area->SetTrigger(true);
    return mud;
}

GameObject* BuildPickupFlashTemplate() {
    GameObject* flash = GameObject::CreateTemplate("PickupFlash");
    AddSparks(flash, {.duration = 0.15f,
                      .startSpeed = 0.4f,
                      .startSize = 0.025f,
                      .startColor = {1.0f, 1.0f, 0.75f},
                      .endColor = {1.0f, 0.9f, 0.4f, 0.0f},
                      .emissionRate = 100.0f});
    return flash;
}
