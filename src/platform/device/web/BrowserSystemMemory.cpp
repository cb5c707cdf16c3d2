// The browser's memory figure: navigator.deviceMemory, in GB rounded to a power of two and
// capped (at 8 in Chromium); browsers without it leave the size unknown.
#include "platform/device/SystemMemory.h"

#include <emscripten.h>

namespace engine {

namespace {

EM_JS(double, vaulter_device_memory_gb, (), {
    return typeof navigator !== 'undefined' && navigator.deviceMemory > 0 ? navigator.deviceMemory : 0;
});

}  // namespace

int RealSystemMemoryMB() {
    static const int megabytes = static_cast<int>(vaulter_device_memory_gb() * 1024.0);
    return megabytes;
}

}  // namespace engine
