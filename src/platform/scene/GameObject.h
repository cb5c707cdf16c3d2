#pragma once
// A scene object: name, tag, layer, active flag, a Transform and components.
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class World;

namespace detail {
// dynamic_cast<T*>, with a test of the exact type first: lookups mostly name the concrete type,
// and for a final type that test is the whole answer. The address test is only a shortcut for
// the hit; types are compared in full where a miss must be decided without dynamic_cast.
template <typename T>
T* ComponentAs(Component* component) {
    if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(component);
    } else if constexpr (std::is_final_v<T>) {
        return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        if (&typeid(*component) == &typeid(T)) return static_cast<T*>(component);
        return dynamic_cast<T*>(component);
    }
}
}  // namespace detail

class GameObject final : public Object {
public:
    // Creates an active object in the current world, optionally under a parent.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // A template: never active itself; Instantiate copies it with its own active flag.
    static GameObject* CreateTemplate(std::string name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool isTemplate() const { return isTemplate_; }
    // Changes whenever what lies from this object down may have: an active flag, a parent or a
    // sibling order, or a component added, enabled, disabled or destroyed, here or below. A reader
    // of a hierarchy's components keeps what it found while the stamp stays the same.
    std::uint64_t structureStamp() const { return structureStamp_; }

    Transform* transform() const { return transform_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <typename T>
    T* GetComponent() const {
        for (size_t i = FirstCandidate<T>(); i < components_.size(); ++i) {
            const auto& c = components_[i];
            if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->destroyed_) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (size_t i = FirstCandidate<T>(); i < components_.size(); ++i) {
            const auto& c = components_[i];
            if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->destroyed_) found.push_back(t);
        }
        return found;
    }
    // Self first, then children depth-first; inactive objects are skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy() && !isTemplate_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children()) {
            GameObject* go = child->gameObject();
            if (!includeInactive && !go->activeSelf()) continue;
            if (T* t = go->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // Self first, then ancestors.
    template <typename T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent()) {
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool destroyed() const { return destroyPending_; }

    // Called by the engine when the hierarchy's activity may have changed.
    void RefreshActivation();

private:
    friend class Component;
    friend class Transform;
    friend class World;
    friend void DontDestroyOnLoad(GameObject* object);
    GameObject(World& world, std::string name);

    // Call when an active or template flag or a parent changes: every kept activeInHierarchy
    // is stale then. Such changes are rare next to the reads.
    static void ActivityChanged();
    // Gives this object and its ancestors a new structure stamp.
    void StructureChanged();

    Component* Attach(std::unique_ptr<Component> component);
    // The first component is always the Transform: a lookup of a type it cannot be starts after it.
    template <typename T>
    static constexpr size_t FirstCandidate() {
        return std::is_base_of_v<T, Transform> ? 0 : 1;
    }
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeSelf_) return;
        for (auto* c : GetComponents<T>()) found.push_back(c);
        for (Transform* child : transform_->children()) child->gameObject()->CollectInChildren(found, includeInactive);
    }

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool isTemplate_ = false;
    bool destroyPending_ = false;
    std::uint64_t structureStamp_;  // unique across objects, so a reused address reads as changed
    bool surviveLoads_ = false;
    mutable bool activeInHierarchy_ = false;
    mutable std::uint64_t activityEpoch_ = 0;  // the epoch activeInHierarchy_ holds for; 0: none
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// Component lookups declared on Component.
template <typename T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

// Clones a hierarchy; handles inside it point at the clone's own objects.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
template <typename T>
T* Instantiate(const T* originalComponent, Transform* parent = nullptr) {
    GameObject* clone = Instantiate(originalComponent->gameObject(), parent);
    return clone ? clone->template GetComponent<T>() : nullptr;
}

// Destroyed at the end of the frame (after `delaySeconds` of scaled time when given).
void Destroy(GameObject* object, float delaySeconds = 0.0f);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
