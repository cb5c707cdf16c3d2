/*
 * Forwards a component's queries to its GameObject, and its delayed calls and coroutines to the
 * current World, which is given the component as their owner. gameObject_ starts null, so the
 * accessors work only once the component is attached.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    // Setting the current value again notifies nobody. On a real change the flag is stored first,
    // so the GameObject sees the new value during both calls.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    gameObject_->StructureChanged();
    gameObject_->RefreshActivation();
}

void Component::ScheduleInvoke(std::string key, std::function<void()> call, float seconds) {
    World::Current().ScheduleInvoke(this, std::move(key), std::move(call), seconds);
}
void Component::CancelInvokeKey(const std::string& key) { World::Current().CancelInvokes(this, &key); }
bool Component::IsInvokingKey(const std::string& key) const { return World::Current().IsInvoking(this, key); }
void Component::CancelInvoke() { World::Current().CancelInvokes(this, nullptr); }

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
    return World::Current().StartRoutine(this, std::move(routine));
}
// The handle alone names the routine; StopAllCoroutines selects by this component instead.
void Component::StopCoroutine(CoroutineHandle handle) { World::Current().StopRoutine(handle); }
void Component::StopAllCoroutines() { World::Current().StopRoutinesOf(this); }

}  // namespace engine
