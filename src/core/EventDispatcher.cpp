/*
 * Keeps a list of callbacks per event id and runs them when the id is posted. The free functions
 * at the end go through Instance, which creates the dispatcher if needed, and Awake and OnDestroy
 * keep the shared handle pointing at a single dispatcher.
 */
#include "core/EventDispatcher.h"

#include "platform/scene/World.h"

#include <algorithm>

EventDispatcher* EventDispatcher::Instance() {
    if (!s_instance) {
        engine::GameObject* holder = engine::GameObject::Create();
        // Stored here as well: inside a scene build, Awake runs only when the build ends.
        s_instance = holder->AddComponent<EventDispatcher>();
        holder->SetName("Singleton - EventDispatcher");
    }
    return s_instance.get();
}

// Lets a caller test for a dispatcher without creating one, as Instance would.
bool EventDispatcher::HasInstance() { return static_cast<bool>(s_instance); }

void EventDispatcher::RegisterListener(EventID id, EventCallback callback) {
    _listeners[id].push_back(std::move(callback));
}

void EventDispatcher::PostEvent(EventID id, const std::any* param) {
    auto entry = _listeners.find(id);
    if (entry == _listeners.end()) return;
    if (entry->second.empty()) {
        _listeners.erase(entry);
        return;
    }
    // The callbacks registered at the time of the post run, whatever they register or remove.
    const std::vector<EventCallback> callbacks = entry->second;
    for (const EventCallback& callback : callbacks) callback(param);
}

void EventDispatcher::RemoveListener(EventID id, const EventCallback& callback) {
    // Looked up with find, since indexing the map would add an empty entry for an unknown id.
    auto entry = _listeners.find(id);
    if (entry == _listeners.end()) return;
    auto& callbacks = entry->second;
    auto last = std::find(callbacks.rbegin(), callbacks.rend(), callback);
    // A reverse iterator's base() lies one element past the one it refers to, hence the step
    // before converting. Removing A from A, B, A leaves A, B.
    if (last != callbacks.rend()) callbacks.erase(std::next(last).base());
}

void EventDispatcher::ClearAllListener() { _listeners.clear(); }

void EventDispatcher::Awake() {
    // Instance may have stored this very dispatcher before its Awake ran, so only a different one
    // marks this as a duplicate.
    if (s_instance && s_instance->GetInstanceID() != GetInstanceID()) {
        engine::Destroy(gameObject());
        return;
    }
    s_instance = this;
}

void EventDispatcher::OnDestroy() {
    // A destroyed duplicate must leave the handle to the kept dispatcher as it is.
    if (s_instance.get() != this) return;
    ClearAllListener();
    s_instance = nullptr;
}

void RegisterListener(const engine::Component*, EventID id, EventCallback callback) {
    EventDispatcher::Instance()->RegisterListener(id, std::move(callback));
}

void PostEvent(const engine::Component*, EventID id, const std::any* param) {
    EventDispatcher::Instance()->PostEvent(id, param);
}
