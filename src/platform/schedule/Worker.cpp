#include "platform/schedule/Worker.h"

#include <thread>

namespace engine {

void RunOnWorker(std::function<void()> work) {
#ifdef __EMSCRIPTEN__
    // Built without pthreads: std::thread would throw at construction.
    work();
#else
    std::thread(std::move(work)).detach();
#endif
}

}  // namespace engine
