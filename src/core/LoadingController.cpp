#include "core/LoadingController.h"

namespace {
constexpr int kGameScene = 1;
}

void LoadingController::Start() { StartCoroutine(DelayLoadScene()); }

engine::Coroutine LoadingController::DelayLoadScene() {
    co_await engine::WaitForSeconds(timeDelayLoad);
    // The loading scene, this component included, is replaced once the load completes.
    engine::SceneManager::LoadAsync(kGameScene);
}
