#include "platform/scene/Object.h"

namespace engine {

namespace {
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
}  // namespace

Object::Object() : anchor_(std::make_shared<detail::Anchor>(detail::Anchor{this})), instanceId_(NextInstanceId()) {}

// A copy is a new object with its own identity.
Object::Object(const Object&) : Object() {}

Object::~Object() { anchor_->target = nullptr; }

}  // namespace engine
