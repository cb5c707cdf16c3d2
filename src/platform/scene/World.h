#pragma once
// The engine's scene world: owns every GameObject, runs the lifecycle and the frame loop.
//
// Frame order: input → pending Starts → fixed steps (FixedUpdate, physics hooks) → Update →
// delayed calls and routines → tweens → animation hooks → LateUpdate → render hooks →
// end of frame (destroys, scene loads).
#include "platform/schedule/Coroutine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenSystem.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class FramePhase { Input, Physics, Animation, Render };

// An engine system that lives as long as its world (physics, animation, particles...).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the static facades (GameObject::Create, Destroy, SceneManager...) act on.
    static World& Current();
    static World* CurrentOrNull();

    // Advances one frame by `unscaledDeltaSeconds` of real time.
    void Frame(float unscaledDeltaSeconds);
    void SetApplicationPaused(bool paused);

    // Engine systems (physics, animation, rendering) plug into their phase of the frame.
    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    // The world's system of type T (constructed from World&, typically hooking itself into a
    // frame phase), made on first use and destroyed with the world after its objects.
    template <typename T>
    T& System() {
        const size_t index = SystemIndex<T>();
        if (index >= systems_.size() || !systems_[index]) {
            auto made = std::make_unique<T>(*this);  // its constructor may ask for other systems
            if (index >= systems_.size()) systems_.resize(index + 1);
            systems_[index] = std::move(made);
        }
        return static_cast<T&>(*systems_[index]);
    }

    SceneManager& scenes() { return scenes_; }
    TweenSystem& tweens() { return tweens_; }

    double timeSeconds() const { return time_; }
    double unscaledTimeSeconds() const { return unscaledTime_; }
    size_t objectCount() const { return objects_.size(); }
    // All live root objects, in creation order.
    std::vector<GameObject*> RootObjects() const;
    GameObject* Find(std::string_view name) const;

    // Used by GameObject, Component and the scene loader.
    GameObject* NewObject(std::string name, Transform* parent, bool isTemplate);
    GameObject* Clone(const GameObject& original, Transform* parent);
    void OnComponentAttached(Component* component);
    void RefreshHierarchy(GameObject* object);
    void RequestDestroy(GameObject* object, float delaySeconds);
    void RequestDestroy(Component* component);

    // Holds lifecycle callbacks until the outermost batch ends, so a scene or clone is complete
    // (all references set) before any Awake runs.
    void BeginBatch();
    void EndBatch();

    // Delayed calls and routines.
    void ScheduleInvoke(Component* owner, std::string key, std::function<void()> call, float seconds);
    void CancelInvokes(const Component* owner, const std::string* key);
    bool IsInvoking(const Component* owner, const std::string& key) const;
    CoroutineHandle StartRoutine(Component* owner, Coroutine routine);
    void StopRoutine(CoroutineHandle handle);
    void StopRoutinesOf(const Component* owner);

private:
    struct PendingInvoke {
        Ref<Component> owner;
        std::string key;
        std::function<void()> call;
        double dueTime;
        long sequence;
    };
    struct Routine {
        int id;
        Ref<Component> owner;
        Coroutine::Handle handle;
        int lastResumeFrame;
        bool running = false;
        bool finished = false;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double dueTime;
    };
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> run;
    };

    // One number per system type, the same in every world: a lookup is an index, not a hash.
    template <typename T>
    static size_t SystemIndex() {
        static const size_t index = NewSystemIndex();
        return index;
    }
    static size_t NewSystemIndex();

    void RefreshComponent(Component* component, bool objectActive);
    void RunPendingStarts();
    void RunFixedSteps();
    // One pass of a per-frame phase over its behaviours, in order; those whose hook turned out to
    // be the base's empty one leave that phase's list after the pass.
    struct PhaseList {
        std::uint8_t idleBit;
        std::vector<Component*> behaviours;
    };
    template <typename Call> void ForEachStartedBehaviour(PhaseList& phase, Call call);
    void RunInvokes();
    void RunRoutines();
    bool ResumeRoutine(Routine& routine);
    void RunHooks(FramePhase phase);
    void EndOfFrame();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void CompactRegistries();
    void FlushBatch();
    friend class SceneManager;
    void DestroyAllExceptSurvivors();

    std::vector<std::unique_ptr<WorldSystem>> systems_;  // by SystemIndex
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;  // awakened, in order of first activation; the destroyed until compaction
    // behaviours_ less those with nothing to do in the phase: most components have no Update, and
    // visiting a thousand of them three times a frame was a fifth of the frame.
    PhaseList fixedUpdaters_{Component::kIdleFixedUpdate, {}};
    PhaseList updaters_{Component::kIdleUpdate, {}};
    PhaseList lateUpdaters_{Component::kIdleLateUpdate, {}};
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<PendingInvoke> invokes_;
    std::vector<Routine> routines_;
    std::deque<Hook> hooks_;  // a deque: hooks added by a running hook do not move it
    std::vector<Ref<GameObject>> batchedObjects_;
    SceneManager scenes_;
    TweenSystem tweens_;
    World* previous_ = nullptr;

    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedAccumulator_ = 0;
    long invokeSequence_ = 0;
    int nextRoutineId_ = 0;
    int nextHookId_ = 0;
    int batchDepth_ = 0;
    bool registryDirty_ = false;
};

}  // namespace engine
