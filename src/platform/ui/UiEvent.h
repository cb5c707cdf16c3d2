#pragma once
// Listeners of a widget event (a click, a value change).
//
// A listener is either a plain callback or a method bound to a component. Bound listeners are the
// scene's wiring: they follow the component through clones (a cloned button calls the clone's
// component) and are skipped once their component is gone. Plain callbacks belong to the code that
// added them and are not copied into clones.
#include "platform/scene/Ref.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

template <typename... Args>
class UiEvent {
public:
    UiEvent() = default;
    UiEvent(const UiEvent& other) : nextId_(other.nextId_) {
        // Reserved up front: a clone remaps the copied handles in place afterwards.
        listeners_.reserve(other.listeners_.size());
        for (const Listener& l : other.listeners_) {
            if (l.bound) listeners_.push_back(l);
        }
    }
    UiEvent& operator=(const UiEvent&) = delete;

    // Each returns an id for RemoveListener.
    int AddListener(std::function<void(Args...)> callback) {
        return Add({}, false, [callback = std::move(callback)](Object*, Args... args) { callback(args...); });
    }
    template <typename T>
    int AddListener(T* target, void (T::*method)(Args...)) {
        return Add(Ref<Object>(target), true,
                   [method](Object* o, Args... args) { (static_cast<T*>(o)->*method)(args...); });
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Listeners added or removed by a listener take effect from the next invocation.
    void Invoke(Args... args) const {
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& l : snapshot) {
            if (!l.bound) {
                l.call(nullptr, args...);
            } else if (Object* target = l.target.get()) {
                l.call(target, args...);
            }
        }
    }

private:
    struct Listener {
        int id;
        Ref<Object> target;
        bool bound;
        std::function<void(Object*, Args...)> call;
    };

    int Add(Ref<Object> target, bool bound, std::function<void(Object*, Args...)> call) {
        listeners_.push_back({++nextId_, std::move(target), bound, std::move(call)});
        return nextId_;
    }

    std::vector<Listener> listeners_;
    int nextId_ = 0;
};

}  // namespace engine
