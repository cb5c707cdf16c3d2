/*
 * Each OnEnable starts a timed coroutine that ends by deactivating the object.
 */
#include "map/OffPool.h"

#include "platform/scene/GameObject.h"

void OffPool::OnEnable() { StartCoroutine(DeactivateLater()); }

engine::Coroutine OffPool::DeactivateLater() {
    co_await engine::WaitForSeconds(timeDelay);
    gameObject()->SetActive(false);
}
