#pragma once
// Values animated over a duration with an ease curve. Each tween has an integer id; cancelling a
// finished or unknown id does nothing; a tween whose target object is gone stops silently.
#include "platform/math/Quaternion.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Transform;

class TweenSystem {
public:
    struct Tween;

    // Configures a tween right after it is created.
    class Builder {
    public:
        explicit Builder(Tween& tween) : tween_(&tween) {}
        Builder& SetEase(Ease ease);
        Builder& SetDelay(float seconds);
        Builder& OnComplete(std::function<void()> callback);
        int id() const;
        operator int() const { return id(); }

    private:
        Tween* tween_;
    };

    // `begin` runs when the tween starts (after its delay) and typically captures the start value;
    // `apply` receives eased progress in [0, 1].
    TweenSystem();
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    Builder Add(const Object* target, float duration, std::function<void()> begin,
                std::function<void(float)> apply);
    void Update(float deltaSeconds);
    void Cancel(int id);
    bool IsRunning(int id) const;
    size_t runningCount() const { return tweens_.size(); }
    void Clear();

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
    int nextId_ = 0;
};

// Facade on the current world's tweens.
namespace Tweens {
TweenSystem::Builder MoveLocal(Transform* target, const Vector3& to, float duration);
TweenSystem::Builder Move(Transform* target, const Vector3& to, float duration);
// Tweens the local Euler angles numerically, so a turn of -1800° spins five times.
TweenSystem::Builder RotateLocal(Transform* target, const Vector3& toEuler, float duration);
TweenSystem::Builder Rotate(Transform* target, const Vector3& toEuler, float duration);
TweenSystem::Builder ScaleLocal(Transform* target, const Vector3& to, float duration);
TweenSystem::Builder Value(const Object* target, float from, float to, float duration,
                           std::function<void(float)> onValue);
TweenSystem::Builder Value(const Object* target, const Vector3& from, const Vector3& to, float duration,
                           std::function<void(const Vector3&)> onValue);
TweenSystem::Builder Value(const Object* target, const Color& from, const Color& to, float duration,
                           std::function<void(const Color&)> onValue);
void Cancel(int id);
bool IsTweening(int id);
}  // namespace Tweens

}  // namespace engine
