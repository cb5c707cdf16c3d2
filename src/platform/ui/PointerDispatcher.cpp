/*
 * Turns per-frame pointer state into handler calls by keeping one press between frames. A down
 * looks up the targets of all four event kinds at once; drag and up then go to those stored
 * targets without another raycast, and only the click needs a second one at the release point.
 */
#include "platform/ui/PointerDispatcher.h"

namespace engine {

namespace {
// A disabled handler does not count, so the search in HandlerObject goes on to the parent.
bool HasHandler(const GameObject& object, auto isHandler) {
    for (const auto& c : object.components()) {
        if (isHandler(c.get()) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// The hit object, or its nearest parent, with an active handler of the kind.
template <typename Handler>
GameObject* HandlerObject(GameObject* hit) {
    const auto isHandler = [](Component* c) { return dynamic_cast<Handler*>(c) != nullptr; };
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        if (HasHandler(*t->gameObject(), isHandler)) return t->gameObject();
    }
    return nullptr;
}

// Handlers may deactivate or destroy things: each is looked up again before its call.
template <typename Handler, typename Call>
void Send(const Ref<GameObject>& target, Call call) {
    if (!target) return;
    // Collected before any call, so a handler that adds or removes components cannot disturb the
    // iteration.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target->components()) {
        if (dynamic_cast<Handler*>(c.get())) receivers.emplace_back(c.get());
    }
    for (const Ref<Component>& receiver : receivers) {
        if (receiver && receiver->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(receiver.get()));
    }
}
}  // namespace

void PointerDispatcher::Process(const PointerFrame& frame, const Raycast& raycast) {
    if (frame.down) {
        GameObject* hit = raycast(frame.position);
        press_ = Press{HandlerObject<IPointerDownHandler>(hit), HandlerObject<IPointerUpHandler>(hit),
                       HandlerObject<IDragHandler>(hit), HandlerObject<IPointerClickHandler>(hit), frame.position};
        const PointerEventData event{frame.position, frame.position};
        Send<IPointerDownHandler>(press_->down, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
    } else if (press_ && frame.held) {
        const PointerEventData event{frame.position, press_->position};
        Send<IDragHandler>(press_->drag, [&](IDragHandler& h) { h.OnDrag(event); });
    }
    // Not an else branch: a down and an up in the same frame send down, up and possibly click
    // together.
    if (frame.up && press_) {
        const Press press = *press_;
        // Cleared before any handler runs, so the press is over even if a handler calls Process
        // again.
        press_.reset();
        // Decided before the up is sent, so an up handler that moves or hides things cannot change
        // whether this was a click.
        const bool sameTarget = press.click && HandlerObject<IPointerClickHandler>(raycast(frame.position)) == press.click.get();
        const PointerEventData event{frame.position, press.position};
        Send<IPointerUpHandler>(press.up, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
        if (sameTarget) {
            Send<IPointerClickHandler>(press.click, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
        }
    }
}

}  // namespace engine
