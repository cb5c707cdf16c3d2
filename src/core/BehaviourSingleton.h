#pragma once
// A scene component of which one instance is reached by all. A newer duplicate destroys its own
// scene object at creation; Instance() never creates one.
#include "platform/scene/World.h"

template <typename T>
class BehaviourSingleton : public engine::Cloneable<T> {
public:
    static T* Instance() { return instance_.get(); }

    void Awake() override {
        T* current = instance_.get();
        if (current && current != static_cast<T*>(this)) {
            engine::Destroy(this->gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        OnSingletonAwake();
    }

protected:
    // Awake of the instance that was kept.
    virtual void OnSingletonAwake() {}

private:
    static inline engine::Ref<T> instance_;
};

// The same, and the kept instance survives scene loads.
template <typename T>
class BehaviourService : public BehaviourSingleton<T> {
protected:
    void OnSingletonAwake() override { engine::DontDestroyOnLoad(this->gameObject()); }
};
