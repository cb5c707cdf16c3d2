#pragma once
// Where an animator's events go: handlers registered by method name, then the
// AnimationEventReceiver components of the animator's object, disabled ones too (as a message
// to the object would). A handler registered with an owner falls silent once the owner is gone.
#include "platform/scene/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class AnimationEventHandlers {
public:
    void Add(std::string method, std::function<void()> handler, const Object* owner = nullptr);
    // Returns whether anything took the event. Handlers and receivers may add handlers, play
    // states or destroy objects meanwhile.
    bool Dispatch(const GameObject& object, std::string_view method);

private:
    struct Handler {
        std::string method;
        std::function<void()> call;
        Ref<const Object> owner;
        bool owned = false;
    };
    std::vector<Handler> handlers_;
};

}  // namespace engine
