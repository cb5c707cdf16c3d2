/*
 * Drops handlers whose owner is gone, calls those matching the name in the order they were added,
 * then asks the object's receivers.
 */
#include "platform/animation/AnimationEventHandlers.h"

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/scene/GameObject.h"

namespace engine {

void AnimationEventHandlers::Add(std::string method, std::function<void()> handler, const Object* owner) {
    handlers_.push_back({std::move(method), std::move(handler), Ref<const Object>(owner), owner != nullptr});
}

bool AnimationEventHandlers::Dispatch(const GameObject& object, std::string_view method) {
    // The owned flag tells a handler whose owner has gone from one added without an owner, which
    // stays.
    std::erase_if(handlers_, [](const Handler& h) { return h.owned && !h.owner; });
    // Copies: a handler may register more handlers while it runs.
    std::vector<std::function<void()>> calls;
    for (const Handler& handler : handlers_) {
        if (handler.method == method) calls.push_back(handler.call);
    }
    for (auto& call : calls) call();
    bool taken = !calls.empty();
    for (AnimationEventReceiver* receiver : object.GetComponents<AnimationEventReceiver>()) {
        // The call stands left of the || so that receivers are still asked once the event is
        // taken.
        taken = receiver->OnAnimationEvent(method) || taken;
    }
    return taken;
}

}  // namespace engine
