#pragma once
// A plain process-wide object: created with its default constructor on first access and kept
// until the process ends. Never null, so Instance() hands out a reference.
//
//   class FirstLoginDataManager : public Singleton<FirstLoginDataManager> { ... };
//   FirstLoginDataManager::Instance().checkIfShowTutorialAfter();
template <typename T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};
