#pragma once
// Work posted from any thread, run on the main thread between frames.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue& Instance();

    void Post(std::function<void()> work);
    // Runs everything posted so far; called once per frame by the frame loop.
    void RunPending();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
