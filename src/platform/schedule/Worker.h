#pragma once
// Work that may take longer than a frame, started off the caller's thread.
#include <functional>

namespace engine {

// Runs `work` on a detached worker thread, so whatever it touches must outlive it. A build without
// threads (the browser's) runs it right here instead, before returning: callers that wait for its
// result see the same order either way.
void RunOnWorker(std::function<void()> work);

}  // namespace engine
