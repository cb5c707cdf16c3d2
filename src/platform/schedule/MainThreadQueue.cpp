/*
 * Collects callables under a mutex and runs them in posting order.
 */
#include "platform/schedule/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex_);
        // Items run unlocked, so one may itself call Post; that work waits for the next
        // RunPending.
        work.swap(pending_);
    }
    for (auto& item : work) item();
}

}  // namespace engine
