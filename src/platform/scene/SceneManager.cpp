/*
 * Keeps scene builders by index and puts a requested load off until the frame ends. There
 * ProcessPendingLoad has Build destroy the objects that do not survive loads and run the builder,
 * then completes the operation, if one was handed out. One index is pending at a time, so a later
 * request replaces an earlier one.
 */
#include "platform/scene/SceneManager.h"

#include "platform/log/Log.h"
#include "platform/scene/World.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::function<void()> builder) {
    builders_[buildIndex] = std::move(builder);
}

void SceneManager::LoadScene(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Log::Info("engine: scene {} is not registered", buildIndex);
        return;
    }
    pendingLoad_ = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!IsRegistered(buildIndex)) {
        Log::Info("engine: scene {} is not registered", buildIndex);
        operation->isDone = true;
        operation->progress = 1.0f;
        return operation;
    }
    pendingLoad_ = buildIndex;
    pendingOperation_ = operation;
    return operation;
}

void SceneManager::ProcessPendingLoad() {
    if (!pendingLoad_) return;
    int index = *pendingLoad_;
    // Cleared before Build, so a load requested by the builder, a callback or completed survives
    // to the next call.
    pendingLoad_.reset();
    auto operation = std::move(pendingOperation_);
    if (operation) operation->progress = 0.9f;
    Build(index);
    if (operation) {
        operation->progress = 1.0f;
        operation->isDone = true;
        if (operation->completed) operation->completed();
    }
}

void SceneManager::Build(int buildIndex) {
    world_.DestroyAllExceptSurvivors();
    activeScene_ = buildIndex;
    // Holds back Awake and OnEnable until the builder has made all its objects.
    world_.BeginBatch();
    builders_.at(buildIndex)();
    world_.EndBatch();
}

void SceneManager::Load(int buildIndex) { World::Current().scenes().LoadScene(buildIndex); }
std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(int buildIndex) {
    return World::Current().scenes().LoadSceneAsync(buildIndex);
}
int SceneManager::ActiveSceneIndex() { return World::Current().scenes().activeSceneIndex(); }

}  // namespace engine
