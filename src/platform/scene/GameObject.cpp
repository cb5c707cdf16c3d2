/*
 * Hands creation, cloning and destruction to the current World, and keeps the two counters that
 * let hierarchy reads be cached. The activity epoch dates each object's cached activeInHierarchy,
 * and the structure stamp marks an object and its ancestors as changed. A change must move these
 * counters before it asks the World to refresh, because the refresh reads the cached values.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/World.h"

namespace engine {

namespace {
// Starts above an object's initial epoch of 0, so the first activeInHierarchy call on it computes
// a value instead of returning the default false.
std::uint64_t g_activityEpoch = 1;
std::uint64_t g_latestStructureStamp = 0;
}  // namespace

namespace detail {
CloneScope*& CloneScope::Current() {
    thread_local CloneScope* current = nullptr;
    return current;
}
}  // namespace detail

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), structureStamp_(++g_latestStructureStamp) {}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().NewObject(std::move(name), parent, false);
}

GameObject* GameObject::CreateTemplate(std::string name) {
    return World::Current().NewObject(std::move(name), nullptr, true);
}

void GameObject::ActivityChanged() { ++g_activityEpoch; }

void GameObject::StructureChanged() {
    const std::uint64_t stamp = ++g_latestStructureStamp;
    // The whole path to the root shares one stamp: after 7 was the latest, this object and its
    // ancestors read 8, while siblings keep theirs.
    for (GameObject* object = this; object;) {
        object->structureStamp_ = stamp;
        const Transform* parent = object->transform_ ? object->transform_->parent() : nullptr;
        object = parent ? parent->gameObject() : nullptr;
    }
}

bool GameObject::activeInHierarchy() const {
    if (activityEpoch_ != g_activityEpoch) {
        activeInHierarchy_ = true;
        // One inactive or template object anywhere up the chain makes this object inactive;
        // without a transform the loop is skipped and the answer is true.
        for (const Transform* t = transform_; t; t = t->parent()) {
            const GameObject* go = t->gameObject();
            if (!go->activeSelf_ || go->isTemplate_) activeInHierarchy_ = false;
        }
        activityEpoch_ = g_activityEpoch;
    }
    return activeInHierarchy_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    ActivityChanged();
    StructureChanged();
    RefreshActivation();
}

void GameObject::RefreshActivation() { world_.RefreshHierarchy(this); }

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    StructureChanged();
    world_.OnComponentAttached(c);
    return c;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    return World::Current().Clone(*original, parent);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (!original) return nullptr;
    World& world = World::Current();
    // Place before the clone wakes, so Awake sees its final pose.
    world.BeginBatch();
    GameObject* clone = world.Clone(*original, parent);
    clone->transform()->SetPosition(position);
    clone->transform()->SetRotation(rotation);
    world.EndBatch();
    return clone;
}

void Destroy(GameObject* object, float delaySeconds) { World::Current().RequestDestroy(object, delaySeconds); }

void Destroy(Component* component) { World::Current().RequestDestroy(component); }

void DontDestroyOnLoad(GameObject* object) {
    // The mark goes on the root because a scene load tests roots alone and destroys whole
    // hierarchies.
    if (object) object->transform()->root()->gameObject()->surviveLoads_ = true;
}

}  // namespace engine
