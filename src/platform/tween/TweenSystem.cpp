/*
 * Runs timed value changes: an update turns a tween's elapsed time into eased progress and passes
 * it to a callback that writes the interpolated value. The Tweens functions build those callbacks
 * and add them to the current World's system, and the returned Builder then sets ease, delay and
 * completion on the stored tween. Nothing is applied until Update() runs. Finishing or cancelling
 * only marks a tween done; the sweep that ends Update() removes it.
 */
#include "platform/tween/TweenSystem.h"

#include "platform/scene/World.h"

namespace engine {

struct TweenSystem::Tween {
    int id;
    Ref<Object> target;
    bool hasTarget;
    float duration;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::Linear;
    bool begun = false;
    bool done = false;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
};

// Defined here because destroying the owned tweens needs the complete Tween type.
TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;
void TweenSystem::Clear() { tweens_.clear(); }

TweenSystem::Builder& TweenSystem::Builder::SetEase(Ease ease) {
    tween_->ease = ease;
    return *this;
}
TweenSystem::Builder& TweenSystem::Builder::SetDelay(float seconds) {
    tween_->delay = seconds;
    return *this;
}
TweenSystem::Builder& TweenSystem::Builder::OnComplete(std::function<void()> callback) {
    tween_->onComplete = std::move(callback);
    return *this;
}
int TweenSystem::Builder::id() const { return tween_->id; }

TweenSystem::Builder TweenSystem::Add(const Object* target, float duration, std::function<void()> begin,
                                      std::function<void(float)> apply) {
    auto tween = std::make_unique<Tween>();
    tween->id = ++nextId_;
    tween->target = Ref<Object>(const_cast<Object*>(target));
    tween->hasTarget = target != nullptr;
    tween->duration = duration;
    tween->begin = std::move(begin);
    tween->apply = std::move(apply);
    tweens_.push_back(std::move(tween));
    // The Builder refers to the stored tween, so its setters must be called before that tween is
    // removed.
    return Builder(*tweens_.back());
}

void TweenSystem::Update(float deltaSeconds) {
    // Callbacks may add or cancel tweens: walk only those that existed before this update.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // Each tween has its own heap allocation, so this reference survives a callback's Add()
        // growing the vector.
        Tween& t = *tweens_[i];
        if (t.done) continue;
        // A target that is gone ends the tween without apply or onComplete. hasTarget keeps tweens
        // added with a null target out of this test.
        if (t.hasTarget && !t.target) {
            t.done = true;
            continue;
        }
        t.elapsed += deltaSeconds;
        if (t.elapsed < t.delay) continue;
        if (!t.begun) {
            t.begun = true;
            if (t.begin) t.begin();
        }
        // With delay 1, duration 2 and elapsed 1.5, progress is (1.5 - 1) / 2 = 0.25. A zero or
        // negative duration finishes on the first update that reaches the delay.
        float progress = t.duration > 0 ? (t.elapsed - t.delay) / t.duration : 1.0f;
        bool finished = progress >= 1.0f;
        // Progress past the end is cut to 1, so a long frame still lands on the curve's end.
        t.apply(EaseValue(t.ease, finished ? 1.0f : progress));
        if (finished) {
            t.done = true;
            if (t.onComplete) {
                // done is already set, so IsTweening() returns false for this id inside the
                // callback.
                auto callback = std::move(t.onComplete);
                callback();
            }
        }
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->done; });
}

// The tween stays in the list until the sweep in Update(); an unknown id does nothing.
void TweenSystem::Cancel(int id) {
    for (auto& t : tweens_) {
        if (t->id == id) t->done = true;
    }
}

bool TweenSystem::IsRunning(int id) const {
    for (auto& t : tweens_) {
        if (t->id == id) return !t->done;
    }
    return false;
}

namespace Tweens {

namespace {
TweenSystem& System() { return World::Current().tweens(); }

// Interpolates from the value read when the tween begins to `to`.
template <typename V, typename Read, typename Write>
TweenSystem::Builder FromCurrent(const Object* target, V to, float duration, Read read, Write write) {
    // begin and apply are separate closures, so they share the start value through this pointer.
    // It is read only after the delay, so the tween starts from wherever the target is by then.
    auto from = std::make_shared<V>();
    return System().Add(
        target, duration, [from, read] { *from = read(); },
        [from, to, write](float t) { write(V::LerpUnclamped(*from, to, t)); });
}
}  // namespace

TweenSystem::Builder MoveLocal(Transform* target, const Vector3& to, float duration) {
    Ref<Transform> ref(target);
    return FromCurrent(
        target, to, duration, [ref] { return ref->localPosition(); },
        [ref](const Vector3& v) { ref->SetLocalPosition(v); });
}

TweenSystem::Builder Move(Transform* target, const Vector3& to, float duration) {
    Ref<Transform> ref(target);
    return FromCurrent(
        target, to, duration, [ref] { return ref->position(); }, [ref](const Vector3& v) { ref->SetPosition(v); });
}

// Angles are interpolated per component, with no shortest-arc choice: 350 to 10 passes through
// 180.
TweenSystem::Builder RotateLocal(Transform* target, const Vector3& toEuler, float duration) {
    Ref<Transform> ref(target);
    return FromCurrent(
        target, toEuler, duration, [ref] { return ref->localEulerAngles(); },
        [ref](const Vector3& v) { ref->SetLocalEulerAngles(v); });
}

TweenSystem::Builder Rotate(Transform* target, const Vector3& toEuler, float duration) {
    Ref<Transform> ref(target);
    return FromCurrent(
        target, toEuler, duration, [ref] { return ref->eulerAngles(); },
        [ref](const Vector3& v) { ref->SetEulerAngles(v); });
}

TweenSystem::Builder ScaleLocal(Transform* target, const Vector3& to, float duration) {
    Ref<Transform> ref(target);
    return FromCurrent(
        target, to, duration, [ref] { return ref->localScale(); },
        [ref](const Vector3& v) { ref->SetLocalScale(v); });
}

TweenSystem::Builder Value(const Object* target, float from, float to, float duration,
                           std::function<void(float)> onValue) {
    // Both ends are fixed at the call, so there is no begin step; Update() skips a null begin.
    return System().Add(target, duration, nullptr,
                        [from, to, onValue](float t) { onValue(Mathf::LerpUnclamped(from, to, t)); });
}

TweenSystem::Builder Value(const Object* target, const Vector3& from, const Vector3& to, float duration,
                           std::function<void(const Vector3&)> onValue) {
    return System().Add(target, duration, nullptr,
                        [from, to, onValue](float t) { onValue(Vector3::LerpUnclamped(from, to, t)); });
}

TweenSystem::Builder Value(const Object* target, const Color& from, const Color& to, float duration,
                           std::function<void(const Color&)> onValue) {
    return System().Add(target, duration, nullptr,
                        [from, to, onValue](float t) { onValue(Color::LerpUnclamped(from, to, t)); });
}

void Cancel(int id) { System().Cancel(id); }
bool IsTweening(int id) { return System().IsRunning(id); }

}  // namespace Tweens

}  // namespace engine
