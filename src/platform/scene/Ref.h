#pragma once
// Checked handle to a scene object or component: reads empty once the target is destroyed.
// Handles copied while a hierarchy is being cloned are remapped to the clone's own objects.
#include "platform/scene/Object.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class RefBase;

namespace detail {
// Collects the handles copied during one Instantiate so they can be remapped afterwards.
struct CloneScope {
    std::vector<RefBase*> copiedRefs;
    static CloneScope*& Current();
};
}  // namespace detail

class RefBase {
public:
    Object* object() const { return anchor_ ? anchor_->target : nullptr; }
    void RetargetTo(Object* target) { anchor_ = target ? target->anchor() : nullptr; }

protected:
    RefBase() = default;
    explicit RefBase(const Object* target) : anchor_(target ? target->anchor() : nullptr) {}
    RefBase(const RefBase& other) : anchor_(other.anchor_) { NoteCopy(); }
    RefBase(RefBase&& other) noexcept = default;
    RefBase& operator=(const RefBase& other) {
        anchor_ = other.anchor_;
        return *this;
    }
    RefBase& operator=(RefBase&& other) noexcept = default;
    ~RefBase() = default;

private:
    void NoteCopy() {
        if (anchor_ && detail::CloneScope::Current()) detail::CloneScope::Current()->copiedRefs.push_back(this);
    }
    std::shared_ptr<detail::Anchor> anchor_;
};

template <typename T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(other.get()) {}
    Ref(const Ref&) = default;
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
};

}  // namespace engine
