// Device: memory sizes.
#include "platform/device/Device.h"
#include "platform/device/SystemMemory.h"

#include <mutex>

namespace engine {

namespace {

// An empty optional means no override, so an override of 0 still counts as set.
struct Overrides {
    std::mutex mutex;
    std::optional<int> system;
    std::optional<int> graphics;
};

Overrides& MemoryOverrides() {
    static Overrides overrides;
    return overrides;
}

}  // namespace

int Device::SystemMemoryMB() {
    {
        Overrides& overrides = MemoryOverrides();
        std::lock_guard lock(overrides.mutex);
        if (overrides.system) return *overrides.system;
    }
    return RealSystemMemoryMB();
}

int Device::GraphicsMemoryMB() {
    {
        // The inner scope must release the lock before SystemMemoryMB takes the same non-recursive
        // mutex; holding it across that call would deadlock.
        Overrides& overrides = MemoryOverrides();
        std::lock_guard lock(overrides.mutex);
        if (overrides.graphics) return *overrides.graphics;
    }
    return SystemMemoryMB();  // shared memory, as on phones (see the header)
}

// Replaces both values under one lock, so passing nullopt for one clears its earlier override.
void Device::OverrideMemoryMB(std::optional<int> system, std::optional<int> graphics) {
    Overrides& overrides = MemoryOverrides();
    std::lock_guard lock(overrides.mutex);
    overrides.system = system;
    overrides.graphics = graphics;
}

}  // namespace engine
