#pragma once
// How a lower game layer reaches the level's singletons above it: through an interface of its own
// that the singleton implements. A HostRef is a checked handle to such a host, read empty once the
// component behind it is destroyed, as an engine::Ref is; RegisteredHost is the one host of an
// interface in the running scene, which the singleton registers when it awakes.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

template <typename Interface>
class HostRef {
public:
    HostRef() = default;
    // The host must be a component; any other reads empty, as null does.
    HostRef(Interface* host) : component_(dynamic_cast<engine::Component*>(host)) {}

    // Cast afresh: a handle copied with a cloned hierarchy may have been remapped to the clone.
    Interface* get() const { return dynamic_cast<Interface*>(component_.get()); }
    Interface* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    engine::Ref<engine::Component> component_;
};

template <typename Interface>
class RegisteredHost {
public:
    // The scene's host; null when there is none, or it has been destroyed.
    static Interface* Current() { return current_.get(); }
    static void Register(HostRef<Interface> host) { current_ = host; }

protected:
    RegisteredHost() = default;
    RegisteredHost(const RegisteredHost&) = default;
    RegisteredHost& operator=(const RegisteredHost&) = default;
    ~RegisteredHost() = default;

private:
    static inline HostRef<Interface> current_;
};
