#pragma once
// Base of every scene object and component. Its anchor is what checked handles (Ref) hold:
// the engine clears it on destruction, so a handle reads empty instead of dangling.
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
struct Anchor {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

private:
    std::shared_ptr<detail::Anchor> anchor_;
    int instanceId_;
};

}  // namespace engine
