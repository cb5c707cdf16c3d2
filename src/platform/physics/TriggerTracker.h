#pragma once
// Turns the trigger contacts of each physics step into callbacks. A pair that touches for the
// first time gets OnTriggerEnter, one that still touches OnTriggerStay, and one that no longer
// does (moved apart, disabled, deactivated) OnTriggerExit; a pair whose collider was destroyed
// ends silently.
//
// Each side's callback goes to every component of the collider's object and, when the collider is
// on a child of its body, of the body's object too; the argument is the other side's collider.
// As in the major engines, disabled components are called too; objects that are inactive (or
// become inactive during the callbacks) are not. Order: exits, enters, stays, each by instance id,
// so runs are repeatable.
#include "platform/scene/Ref.h"

#include <vector>

namespace engine {

class Collider;
class Rigidbody;

class TriggerTracker {
public:
    // Reports that two colliders touch in this step; repeats are fine.
    void Touch(Collider& a, Rigidbody* bodyA, Collider& b, Rigidbody* bodyB);
    // Compares with the previous step and runs the callbacks.
    void Dispatch();

private:
    struct Side {
        Ref<Collider> collider;
        Ref<Rigidbody> body;
    };
    struct Contact {
        int lowId, highId;
        Side low, high;
        bool operator<(const Contact& o) const { return lowId != o.lowId ? lowId < o.lowId : highId < o.highId; }
        bool SamePair(const Contact& o) const { return lowId == o.lowId && highId == o.highId; }
    };
    enum class Kind { Exit, Enter, Stay };  // delivery order

    static void Deliver(Kind kind, const Contact& contact);
    std::vector<const Contact*>& Events(Kind kind) { return events_[static_cast<int>(kind)]; }

    std::vector<Contact> previous_;
    std::vector<Contact> current_;
    std::vector<const Contact*> events_[3];  // of the step being dispatched, by kind
};

}  // namespace engine
