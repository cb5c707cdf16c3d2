#include "platform/physics/TriggerTracker.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace engine {

namespace {
using Callback = void (Component::*)(Collider*);

// Indexing, not iterators: a callback may add components (they join from the next event on).
void CallAll(GameObject* target, Callback callback, Collider* other) {
    if (!target) return;
    const size_t count = target->components().size();
    for (size_t i = 0; i < count; ++i) {
        if (!target->activeInHierarchy()) return;  // a callback deactivated it
        (target->components()[i].get()->*callback)(other);
    }
}
}  // namespace

void TriggerTracker::Touch(Collider& a, Rigidbody* bodyA, Collider& b, Rigidbody* bodyB) {
    Side sideA{Ref<Collider>(&a), Ref<Rigidbody>(bodyA)};
    Side sideB{Ref<Collider>(&b), Ref<Rigidbody>(bodyB)};
    const int idA = a.GetInstanceID(), idB = b.GetInstanceID();
    if (idA < idB) {
        current_.push_back({idA, idB, std::move(sideA), std::move(sideB)});
    } else {
        current_.push_back({idB, idA, std::move(sideB), std::move(sideA)});
    }
}

void TriggerTracker::Dispatch() {
    std::sort(current_.begin(), current_.end());
    current_.erase(
        std::unique(current_.begin(), current_.end(), [](const Contact& x, const Contact& y) { return x.SamePair(y); }),
        current_.end());

    // Both lists are sorted: one merge finds what ended, began and lasted, each kind in id order.
    // The events point into the lists, which callbacks cannot reach, so they stay put meanwhile.
    for (auto& events : events_) events.clear();
    auto p = previous_.cbegin();
    auto c = current_.cbegin();
    while (p != previous_.cend() || c != current_.cend()) {
        if (c == current_.cend() || (p != previous_.cend() && *p < *c)) {
            Events(Kind::Exit).push_back(&*p++);
        } else if (p == previous_.cend() || *c < *p) {
            Events(Kind::Enter).push_back(&*c++);
        } else {
            Events(Kind::Stay).push_back(&*c++);
            ++p;
        }
    }
    for (const Kind kind : {Kind::Exit, Kind::Enter, Kind::Stay}) {
        for (const Contact* contact : Events(kind)) Deliver(kind, *contact);
    }
    std::swap(previous_, current_);
    current_.clear();
}

void TriggerTracker::Deliver(Kind kind, const Contact& contact) {
    const Callback callback = kind == Kind::Enter  ? &Component::OnTriggerEnter
                              : kind == Kind::Stay ? &Component::OnTriggerStay
                                                   : &Component::OnTriggerExit;
    const Side* sides[2] = {&contact.low, &contact.high};
    for (int s = 0; s < 2; ++s) {
        Collider* self = sides[s]->collider.get();
        Collider* other = sides[1 - s]->collider.get();
        if (!self || !other) return;  // destroyed since the step: nothing to report it with
        CallAll(self->gameObject(), callback, other);
        Rigidbody* body = sides[s]->body.get();
        if (body && body->gameObject() != self->gameObject()) CallAll(body->gameObject(), callback, other);
    }
}

}  // namespace engine
