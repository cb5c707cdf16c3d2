/*
 * Keeps one process-wide quit request that is only recorded here; callers poll it, and it stays
 * set until reset.
 */
#include "platform/device/Device.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<bool>& QuitFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}
}  // namespace

void Application::Quit() { QuitFlag().store(true); }
bool Application::QuitRequested() { return QuitFlag().load(); }
void Application::ResetQuit() { QuitFlag().store(false); }

}  // namespace engine
