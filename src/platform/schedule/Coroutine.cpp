/*
 * Records in a suspending routine's promise what it waits for and when it is due, and logs
 * exceptions that escape a routine body.
 */
#include "platform/schedule/Coroutine.h"

#include "platform/log/Log.h"
#include "platform/scene/World.h"

#include <exception>

namespace engine {

void Coroutine::promise_type::unhandled_exception() {
    // A routine that throws ends there; the game goes on.
    try {
        // Rethrows the exception being handled, so the typed catches can read its message.
        throw;
    } catch (const std::exception& e) {
        Log::Info("engine: routine ended by exception: {}", e.what());
    } catch (...) {
        Log::Write("engine: routine ended by unknown exception");
    }
}

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
    auto& p = h.promise();
    p.wait = Coroutine::promise_type::Wait::Seconds;
    p.realtime = false;
    // Stores a deadline: at 10 s, a 0.5 s wait gives 10.5.
    p.resumeAtTime = World::Current().timeSeconds() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const {
    auto& p = h.promise();
    p.wait = Coroutine::promise_type::Wait::Seconds;
    p.realtime = true;
    p.resumeAtTime = World::Current().unscaledTimeSeconds() + seconds;
}

}  // namespace engine
