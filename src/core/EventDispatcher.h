#pragma once
// The scene's event hub: components register methods for an EventID and any component posts it.
// One dispatcher per scene load; EventDispatcher::Instance() creates it on first use, and a scene
// load destroys it together with every registration.
//
//   RegisterListener(this, EventID::CheckChooseCostume, EventCallback(this, &ItemShop::CheckChoose));
//   std::any id = 3;
//   PostEvent(this, EventID::CheckChooseCostume, &id);
#include "core/EventID.h"
#include "platform/scene/Component.h"

#include <any>
#include <concepts>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

// A listener method bound to its component. Two callbacks are equal when they bind the same
// method of the same component, so a listener removes what it registered by binding it again.
// The component is held by a checked handle: one destroyed without removing itself is skipped.
class EventCallback {
public:
    template <typename T>
        requires std::derived_from<T, engine::Object>
    EventCallback(std::type_identity_t<T>* target, void (T::*method)(const std::any*))
        : target_(target), methodKey_(KeyOf(method)),
          call_([method](engine::Object* self, const std::any* param) { (static_cast<T*>(self)->*method)(param); }) {}

    // For handlers that ignore the event's parameter.
    template <typename T>
        requires std::derived_from<T, engine::Object>
    EventCallback(std::type_identity_t<T>* target, void (T::*method)())
        : target_(target), methodKey_(KeyOf(method)),
          call_([method](engine::Object* self, const std::any*) { (static_cast<T*>(self)->*method)(); }) {}

    void operator()(const std::any* param) const {
        if (engine::Object* self = target_.get()) call_(self, param);
    }

    bool operator==(const EventCallback& other) const {
        return target_.get() == other.target_.get() && methodKey_ == other.methodKey_;
    }

private:
    // Method pointers of different classes may share their bytes, so the type is part of the key.
    template <typename M>
    static std::string KeyOf(M method) {
        std::string key(typeid(M).name());
        const auto size = key.size();
        key.resize(size + sizeof(method));
        std::memcpy(key.data() + size, &method, sizeof(method));
        return key;
    }

    engine::Ref<engine::Object> target_;
    std::string methodKey_;
    std::function<void(engine::Object*, const std::any*)> call_;
};

class EventDispatcher : public engine::Cloneable<EventDispatcher> {
public:
    // The scene's dispatcher, created on a new scene object when there is none.
    static EventDispatcher* Instance();
    static bool HasInstance();

    // Multicast: a callback registered twice is called twice per post.
    void RegisterListener(EventID id, EventCallback callback);
    // Calls the id's callbacks in registration order; `param` is the event's object or null.
    void PostEvent(EventID id, const std::any* param);
    // Removes the last added occurrence of `callback`.
    void RemoveListener(EventID id, const EventCallback& callback);
    void ClearAllListener();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<EventDispatcher> s_instance;
    // An id whose callbacks were all removed keeps an empty entry until its next post.
    std::map<EventID, std::vector<EventCallback>> _listeners;
};

// Calls on EventDispatcher::Instance() from any component; the component itself is not stored.
void RegisterListener(const engine::Component* listener, EventID id, EventCallback callback);
void PostEvent(const engine::Component* sender, EventID id, const std::any* param = nullptr);
