/*
 * Owns the game objects and drives the frame: queued work, starts, fixed steps, updates, delayed
 * calls, routines, tweens, late updates, then destruction and a pending scene load.
 * RefreshHierarchy and RefreshComponent compare what a component has been told with what its
 * object's activity calls for, and make the lifecycle calls that close the gap. A batch postpones
 * this until a whole hierarchy exists. Destroy requests are queued for the end of the frame, and
 * memory is freed after their callbacks, at compaction, so pointers taken during a pass stay
 * valid.
 */
#include "platform/scene/World.h"

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/schedule/MainThreadQueue.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {
World* g_current = nullptr;
// Frame times are floats: a wait of 0.1 s is due after five frames of 0.02 s.
constexpr double kTimeSlack = 1e-6;
}  // namespace

World::World() : scenes_(*this) {
    // The newest world is current and its destructor puts the previous one back, so nested worlds
    // must end in reverse order of creation.
    previous_ = g_current;
    g_current = this;
    Time::deltaTime = Time::unscaledDeltaTime = 0.0f;
    Time::time = Time::unscaledTime = 0.0f;
    Time::timeScale = 1.0f;
    Time::fixedDeltaTime = 0.02f;
    Time::frameCount = 0;
}

World::~World() {
    // A coroutine handle does not free its frame, so each is destroyed by hand, before the objects
    // that its locals may point at.
    for (auto& r : routines_) r.handle.destroy();
    routines_.clear();
    tweens_.Clear();
    // Lifecycle callbacks do not run at shutdown; components are simply freed.
    objects_.clear();
    hooks_.clear();
    systems_.clear();
    g_current = previous_;
}

World& World::Current() {
    if (!g_current) {
        Log::Write("engine: no world exists; creating objects needs one");
        std::abort();
    }
    return *g_current;
}

World* World::CurrentOrNull() { return g_current; }

size_t World::NewSystemIndex() {
    // Shared by all worlds and never reused, so an index stays unique for the whole run.
    static size_t next = 0;
    return next++;
}

// ---- objects ---------------------------------------------------------------------------------

GameObject* World::NewObject(std::string name, Transform* parent, bool isTemplate) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject* object = objects_.back().get();
    object->isTemplate_ = isTemplate;
    object->transform_ = static_cast<Transform*>(object->Attach(std::make_unique<Transform>()));
    GameObject::ActivityChanged();  // the Transform's attachment read the activity without a transform
    if (parent) object->transform_->SetParent(parent, false);
    if (batchDepth_ > 0) {
        batchedObjects_.emplace_back(object);
    } else {
        RefreshHierarchy(object);
    }
    return object;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_) {
        if (!o->destroyPending_ && !o->transform_->parent()) roots.push_back(o.get());
    }
    return roots;
}

GameObject* World::Find(std::string_view name) const {
    for (auto& o : objects_) {
        // The first match in creation order wins; inactive objects and templates are passed over.
        if (!o->destroyPending_ && o->name() == name && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

GameObject* World::Clone(const GameObject& original, Transform* parent) {
    // Keeps the clone asleep until it is fully copied, its handles are retargeted and it hangs
    // under its parent.
    BeginBatch();
    std::unordered_map<const Object*, Object*> cloneOf;
    detail::CloneScope scope;

    std::function<GameObject*(const GameObject&, Transform*)> copy = [&](const GameObject& src, Transform* into) {
        GameObject* dst = NewObject(src.name_, nullptr, false);
        dst->tag_ = src.tag_;
        dst->layer_ = src.layer_;
        dst->activeSelf_ = src.activeSelf_;
        // activeSelf_ was written directly, without SetActive, so the cached activity has to be
        // dropped here.
        GameObject::ActivityChanged();
        Transform* t = dst->transform_;
        // Plain writes are enough: a new transform starts stale, and nothing has read its world
        // values yet.
        t->localPosition_ = src.transform_->localPosition_;
        t->localRotation_ = src.transform_->localRotation_;
        t->localScale_ = src.transform_->localScale_;
        if (into) t->SetParent(into, false);
        cloneOf[&src] = dst;
        cloneOf[src.transform_] = t;
        for (auto& component : src.components_) {
            if (component.get() == src.transform_ || component->destroyed_) continue;
            // Only the component copy itself is watched, so every noted handle lives in a clone.
            detail::CloneScope* outer = std::exchange(detail::CloneScope::Current(), &scope);
            std::unique_ptr<Component> copied = component->Clone();
            detail::CloneScope::Current() = outer;
            Component* c = dst->Attach(std::move(copied));
            cloneOf[component.get()] = c;
        }
        for (Transform* child : src.transform_->children_) copy(*child->gameObject(), t);
        return dst;
    };
    // Copied without the parent at first: if the parent lies inside the original, the child loops
    // would otherwise meet the clone itself.
    GameObject* root = copy(original, nullptr);

    for (RefBase* ref : scope.copiedRefs) {
        // A handle to something outside the hierarchy is not in the map and keeps its target,
        // shared with the original.
        auto it = cloneOf.find(ref->object());
        if (it != cloneOf.end()) ref->RetargetTo(it->second);
    }
    // Cloning a clone adds no second suffix: "Orc(Clone)" keeps its name.
    if (original.name_.find("(Clone)") == std::string::npos) root->name_ += "(Clone)";
    if (parent) root->transform_->SetParent(parent, false);
    EndBatch();
    return root;
}

void World::OnComponentAttached(Component* component) {
    if (batchDepth_ > 0) return;  // the batch flush activates it
    GameObject* object = component->gameObject_;
    RefreshComponent(component, object->activeInHierarchy() && !object->destroyPending_);
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
    // Only the outermost end flushes. Instantiate with a pose goes to depth 1, Clone to 2 and back
    // to 1, the pose is set, and the drop to 0 wakes the clone.
    if (--batchDepth_ == 0) FlushBatch();
}

void World::FlushBatch() {
    // Taken out first, because an Awake run from here may open a batch of its own and fill the
    // member again.
    auto batch = std::move(batchedObjects_);
    batchedObjects_.clear();
    // Parents before children: each root's refresh walks its hierarchy. A scene build batches
    // thousands of objects, hence the set. Nothing is freed before the frame ends, so the batch's
    // objects stay as they are while it is refreshed.
    std::unordered_set<const GameObject*> inBatch;
    for (const auto& ref : batch) {
        if (ref) inBatch.insert(ref.get());
    }
    for (auto& ref : batch) {
        GameObject* object = ref.get();
        if (!object) continue;
        const Transform* parent = object->transform_->parent();
        // An object hung under one from before the batch has no batched parent, so it is refreshed
        // as a root.
        if (parent && inBatch.contains(parent->gameObject())) continue;
        RefreshHierarchy(object);
    }
}

// ---- lifecycle -------------------------------------------------------------------------------

void World::RefreshHierarchy(GameObject* object) {
    if (batchDepth_ > 0) return;
    const bool active = object->activeInHierarchy() && !object->destroyPending_;
    if (!active) {
        for (auto& c : object->components_) StopRoutinesOf(c.get());
    }
    // Index loop: Awake may add components.
    for (size_t i = 0; i < object->components_.size(); ++i) {
        RefreshComponent(object->components_[i].get(), active);
        // A nested SetActive has already refreshed the hierarchy with the new state, and going on
        // would apply the old one.
        if ((object->activeInHierarchy() && !object->destroyPending_) != active) return;  // a callback took over
    }
    // A copy, because callbacks may change the child list; the parent test below skips a child
    // that was moved away.
    auto children = object->transform_->children_;
    for (Transform* child : children) {
        if (child->parent_ == object->transform_) RefreshHierarchy(child->gameObject());
    }
}

void World::RefreshComponent(Component* c, bool objectActive) {
    if (c->destroyed_) return;
    if (objectActive && !c->awakened_) {
        // Set before the call, so a refresh triggered inside Awake cannot wake it twice.
        c->awakened_ = true;
        if (c != c->gameObject_->transform_) {
            behaviours_.push_back(c);
            // Each newcomer enters all three lists, and ForEachStartedBehaviour drops it from
            // those whose idle bit it carries.
            for (PhaseList* phase : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) phase->behaviours.push_back(c);
        }
        c->Awake();
        // Awake may have deactivated the object or destroyed the component, which makes
        // objectActive out of date.
        if (!c->gameObject_->activeInHierarchy() || c->destroyed_) return;
    }
    // enabled_ is read after Awake, so if it is cleared there, OnEnable is not called.
    const bool wanted = objectActive && c->enabled_ && c->awakened_;
    if (wanted && !c->enableCalled_) {
        c->enableCalled_ = true;
        // Enabling, disabling and enabling again before the next start pass leaves one entry in
        // the queue and one Start.
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            pendingStarts_.emplace_back(c);
        }
        c->OnEnable();
    } else if (!wanted && c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
}

void World::RunPendingStarts() {
    // Starts may create components whose Start then runs in this same pass.
    while (!pendingStarts_.empty()) {
        auto queue = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& ref : queue) {
            Component* c = ref.get();
            if (!c || c->destroyed_) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->enableCalled_) continue;  // re-queued when next enabled
            c->started_ = true;
            c->Start();
        }
    }
}

template <typename Call>
void World::ForEachStartedBehaviour(PhaseList& phase, Call call) {
    // Components added during the pass wait for their Start.
    std::vector<Component*>& list = phase.behaviours;
    const size_t count = list.size();
    bool idleFound = false;
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c->started_ || !c->enableCalled_ || c->destroyed_) continue;
        call(c);
        // Read after the call, so a bit set during it counts. Erasing waits for the loop to end,
        // because it would shift the indices.
        idleFound |= (c->idlePhases_ & phase.idleBit) != 0;
    }
    if (idleFound) std::erase_if(list, [&](const Component* c) { return (c->idlePhases_ & phase.idleBit) != 0; });
}

void World::RunFixedSteps() {
    fixedAccumulator_ += Time::deltaTime;
    const float frameDelta = Time::deltaTime;
    const double step = Time::fixedDeltaTime;
    // With a step of 0.02, a frame of 0.05 runs two steps and leaves 0.01 for later frames. The
    // small tolerance absorbs rounding, and a step of 0 or less runs nothing instead of looping
    // forever.
    while (step > 0 && fixedAccumulator_ + 1e-7 >= step) {
        fixedAccumulator_ -= step;
        // FixedUpdate and the physics hooks see the fixed step as deltaTime; the frame's own value
        // returns after the loop.
        Time::deltaTime = Time::fixedDeltaTime;
        ForEachStartedBehaviour(fixedUpdaters_, [](Component* c) { c->FixedUpdate(); });
        RunHooks(FramePhase::Physics);
    }
    Time::deltaTime = frameDelta;
}

void World::Frame(float unscaledDeltaSeconds) {
    // A negative delta counts as 0, and a long stall is cut to the maximum, which also limits the
    // fixed steps that follow.
    const float unscaled = std::clamp(unscaledDeltaSeconds, 0.0f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime = unscaled;
    Time::deltaTime = unscaled * Time::timeScale;
    time_ += Time::deltaTime;
    unscaledTime_ += unscaled;
    Time::time = static_cast<float>(time_);
    Time::unscaledTime = static_cast<float>(unscaledTime_);
    ++Time::frameCount;

    Input::BeginFrame();
    MainThreadQueue::Instance().RunPending();
    RunHooks(FramePhase::Input);
    // Starts come before the update passes: a component enabled during Update gets Start in the
    // next frame, ahead of its first FixedUpdate.
    RunPendingStarts();
    RunFixedSteps();
    ForEachStartedBehaviour(updaters_, [](Component* c) { c->Update(); });
    RunInvokes();
    RunRoutines();
    tweens_.Update(Time::deltaTime);
    RunHooks(FramePhase::Animation);
    ForEachStartedBehaviour(lateUpdaters_, [](Component* c) { c->LateUpdate(); });
    RunHooks(FramePhase::Render);
    EndOfFrame();
}

void World::SetApplicationPaused(bool paused) {
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = behaviours_[i];
        if (c->enableCalled_ && !c->destroyed_) c->OnApplicationPause(paused);
    }
}

// ---- hooks -----------------------------------------------------------------------------------

int World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back({++nextHookId_, phase, std::move(hook)});
    return nextHookId_;
}

void World::RemovePhaseHook(int id) {
    // Cleared now, erased at the end of the frame, so a hook may remove itself while it runs.
    for (Hook& h : hooks_) {
        if (h.id == id) h.run = nullptr;
    }
}

void World::RunHooks(FramePhase phase) {
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase == phase && hooks_[i].run) hooks_[i].run();
    }
}

// ---- delayed calls ---------------------------------------------------------------------------

void World::ScheduleInvoke(Component* owner, std::string key, std::function<void()> call, float seconds) {
    // Due on the scaled clock, so a timeScale of 0 holds it back. The sequence number keeps the
    // order of calls that fall due together, which std::sort alone would not.
    invokes_.push_back({Ref<Component>(owner), std::move(key), std::move(call), time_ + seconds, ++invokeSequence_});
}

void World::CancelInvokes(const Component* owner, const std::string* key) {
    std::erase_if(invokes_, [&](const PendingInvoke& i) {
        return i.owner.get() == owner && (!key || i.key == *key);
    });
}

bool World::IsInvoking(const Component* owner, const std::string& key) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const PendingInvoke& i) { return i.owner.get() == owner && i.key == key; });
}

void World::RunInvokes() {
    // Due calls are moved out before any runs, since a call may schedule others; those wait at
    // least until the next frame.
    std::vector<PendingInvoke> due;
    std::erase_if(invokes_, [&](PendingInvoke& i) {
        if (!i.owner || i.owner->destroyed_) return true;  // died with its object
        if (i.dueTime > time_ + kTimeSlack) return false;
        due.push_back(std::move(i));
        return true;
    });
    std::sort(due.begin(), due.end(), [](const PendingInvoke& a, const PendingInvoke& b) {
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.sequence < b.sequence;
    });
    for (auto& i : due) {
        if (i.owner && !i.owner->destroyed_) i.call();
    }
}

// ---- routines --------------------------------------------------------------------------------

CoroutineHandle World::StartRoutine(Component* owner, Coroutine routine) {
    if (!owner->gameObject_->activeInHierarchy() || owner->destroyed_) {
        Log::Info("engine: routine not started because {} is inactive", owner->gameObject_->name());
        return {};
    }
    routines_.push_back({++nextRoutineId_, Ref<Component>(owner), routine.Release(), Time::frameCount});
    const int id = nextRoutineId_;
    // Run to the first wait now; the vector may grow meanwhile, so find the entry again.
    auto find = [&]() -> Routine* {
        for (auto& r : routines_) {
            if (r.id == id) return &r;
        }
        return nullptr;
    };
    Routine* r = find();
    // While set, the cleanup in RunRoutines will not destroy this frame, even if it is marked
    // finished.
    r->running = true;
    r->handle.resume();
    r = find();
    r->running = false;
    // A routine started in frame 7 has run to its first wait and next resumes in frame 8 at the
    // earliest.
    r->lastResumeFrame = Time::frameCount;
    if (r->handle.done()) r->finished = true;
    return {id};
}

void World::StopRoutine(CoroutineHandle handle) {
    for (auto& r : routines_) {
        // Marking is all that happens here, so a routine can stop itself while it runs;
        // RunRoutines destroys the frame later.
        if (r.id == handle.id) r.finished = true;
    }
}

void World::StopRoutinesOf(const Component* owner) {
    for (auto& r : routines_) {
        if (r.owner.get() == owner) r.finished = true;
    }
}

bool World::ResumeRoutine(Routine& r) {
    using Wait = Coroutine::promise_type::Wait;
    if (r.lastResumeFrame >= Time::frameCount) return false;
    auto& promise = r.handle.promise();
    switch (promise.wait) {
        case Wait::Seconds:
            // Realtime waits use the unscaled clock, so they still end when timeScale is 0.
            if ((promise.realtime ? unscaledTime_ : time_) + kTimeSlack < promise.resumeAtTime) return false;
            break;
        case Wait::Predicate:
            if (!promise.predicate()) return false;
            break;
        case Wait::None:
        case Wait::NextFrame:
            break;
    }
    // Cleared before resuming, so the next suspension starts from a blank wait.
    promise.wait = Wait::None;
    promise.predicate = nullptr;
    return true;
}

void World::RunRoutines() {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        if (routines_[i].finished) continue;
        Component* owner = routines_[i].owner.get();
        if (!owner || owner->destroyed_ || !owner->gameObject_->activeInHierarchy()) {
            routines_[i].finished = true;
            continue;
        }
        if (!ResumeRoutine(routines_[i])) continue;
        const int id = routines_[i].id;
        routines_[i].running = true;
        // Copied, because resuming may grow routines_ and move its entries.
        Coroutine::Handle handle = routines_[i].handle;
        handle.resume();
        // Index i still names this routine: new routines are appended, removal happens below.
        Routine& r = routines_[i];
        (void)id;
        r.running = false;
        r.lastResumeFrame = Time::frameCount;
        if (handle.done()) r.finished = true;
    }
    std::erase_if(routines_, [](Routine& r) {
        if (!r.finished || r.running) return false;
        r.handle.destroy();
        return true;
    });
}

// ---- destruction -----------------------------------------------------------------------------

void World::RequestDestroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({Ref<GameObject>(object), time_ + delaySeconds});
        return;
    }
    destroyQueue_.emplace_back(object);
}

void World::RequestDestroy(Component* component) {
    if (component) componentDestroyQueue_.emplace_back(component);
}

void World::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    // OnDisable goes only to a component that got OnEnable, and OnDestroy only to one that was
    // awakened.
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    if (c->awakened_) c->OnDestroy();
    c->destroyed_ = true;
    c->gameObject_->StructureChanged();
    StopRoutinesOf(c);
    // The passes skip it from now on; the registry drops it at the next compaction, before it is freed.
    registryDirty_ = true;
}

void World::DestroyNow(GameObject* object) {
    if (object->destroyPending_) return;
    // Set first, so a second request or one from a callback returns at once.
    object->destroyPending_ = true;
    // Each child detaches itself as it is destroyed, which would shrink the live list under the
    // loop.
    auto children = object->transform_->children_;
    for (Transform* child : children) DestroyNow(child->gameObject());
    for (auto& c : object->components_) DestroyComponentNow(c.get());
    // Unlinked last, so the callbacks above could still reach the parent.
    object->transform_->DetachFromParent();
    registryDirty_ = true;
}

void World::DestroyAllExceptSurvivors() {
    for (GameObject* root : RootObjects()) {
        // Survival is decided at the root and holds for the whole hierarchy.
        if (!root->surviveLoads_) DestroyNow(root);
    }
    CompactRegistries();
}

void World::CompactRegistries() {
    if (!registryDirty_) return;
    registryDirty_ = false;
    const auto destroyed = [](const Component* c) { return c->destroyed_; };
    // The lists hold raw pointers and the test reads through them, so they are purged before the
    // components are freed.
    std::erase_if(behaviours_, destroyed);
    for (PhaseList* phase : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) std::erase_if(phase->behaviours, destroyed);
    // Components of a destroyed object are freed with it; removed components are freed here.
    for (auto& o : objects_) {
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; });
}

void World::EndOfFrame() {
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        if (!d.object) return true;
        if (d.dueTime > time_ + kTimeSlack) return false;
        destroyQueue_.push_back(d.object);
        return true;
    });
    // Destroy callbacks may destroy more; drain until quiet.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& c : components) {
            // A Transform is not destroyed on its own, since the rest of the code relies on
            // transform_.
            if (c && c.get() != c->gameObject_->transform_) DestroyComponentNow(c.get());
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& o : objects) {
            if (o) DestroyNow(o.get());
        }
    }
    CompactRegistries();
    std::erase_if(hooks_, [](const Hook& h) { return !h.run; });
    // Last, after this frame's destroyed objects are freed; the new scene's first Start runs in
    // the next frame.
    scenes_.ProcessPendingLoad();
}

}  // namespace engine
