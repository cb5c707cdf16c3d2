#pragma once
// A component lives on one GameObject. Behaviour hooks are virtual and empty by default;
// the engine calls them in the frame order of World.
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Collider;
class Coroutine;
class GameObject;
class Transform;

// Identifies a running routine; stopping a finished routine does nothing.
struct CoroutineHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

class Component : public Object {
public:
    Component() = default;
    // A clone keeps the settings (enabled) but none of the original's runtime state.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    ~Component() override = default;

    virtual std::unique_ptr<Component> Clone() const = 0;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Destroy has taken effect (OnDestroy ran); the component is freed at the end of the frame.
    bool destroyed() const { return destroyed_; }

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    // Delayed call on scaled time; survives deactivation, dies with the object.
    template <typename T>
    void Invoke(void (T::*method)(), float seconds) {
        T* self = static_cast<T*>(this);
        ScheduleInvoke(InvokeKey(method), [self, method] { (self->*method)(); }, seconds);
    }
    template <typename T>
    void CancelInvoke(void (T::*method)()) { CancelInvokeKey(InvokeKey(method)); }
    template <typename T>
    bool IsInvoking(void (T::*method)()) const { return IsInvokingKey(InvokeKey(method)); }
    void CancelInvoke();

    // Runs the routine to its first wait at once; it stops when the object becomes inactive or is destroyed.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    // Lifecycle hooks. The base FixedUpdate, Update and LateUpdate do nothing and, once called,
    // tell the world that this component has nothing to do in that phase, so that the world stops
    // visiting it there: an override must not call them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { idlePhases_ |= kIdleFixedUpdate; }
    virtual void Update() { idlePhases_ |= kIdleUpdate; }
    virtual void LateUpdate() { idlePhases_ |= kIdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

private:
    friend class GameObject;
    friend class World;

    template <typename M>
    static std::string InvokeKey(M method) {
        std::string key(sizeof(method), '\0');
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }
    void ScheduleInvoke(std::string key, std::function<void()> call, float seconds);
    void CancelInvokeKey(const std::string& key);
    bool IsInvokingKey(const std::string& key) const;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    // Runtime state kept by World.
    bool awakened_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    // The per-frame phases whose base (empty) hook ran: the world's list of that phase drops it.
    static constexpr std::uint8_t kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4;
    std::uint8_t idlePhases_ = 0;
};

// Gives a component type its Clone(): `class Foo : public Cloneable<Foo> { ... };`
// A clone is a copy; a type whose fields include the state of a run in progress gives itself a
// public ResetRunState(), which the clone calls, so the copy starts its own run.
template <typename Derived, typename Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        if constexpr (requires(Derived& d) { d.ResetRunState(); }) copy->ResetRunState();
        return copy;
    }
};

}  // namespace engine
