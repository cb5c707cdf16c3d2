#include "core/CheckDevice.h"

#include "core/EventDispatcher.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"

// A size of 0 is one the device does not tell (a browser without navigator.deviceMemory): no
// sign of a low-end device, so the shadows are left to the drawing's measured frame time.
bool CheckDevice::isDeviceLower() const {
    const auto low = [](int megabytes, int needed) { return megabytes > 0 && megabytes <= needed; };
    return low(graphicsMem, graphicsMemNeeded) && low(devicesystemMem, deviceSystemMemNeeded);
}

void CheckDevice::Awake() {
    devicesystemMem = engine::Device::SystemMemoryMB();
    graphicsMem = engine::Device::GraphicsMemoryMB();
}

void CheckDevice::Start() {
    const bool lower = isDeviceLower();
    // Posted before the light is checked, so listeners hear it even when no light is set.
    if (lower) PostEvent(this, EventID::OffShadow);
    if (!light) {
        engine::Log::Info("CheckDevice: no main light set on '{}'; shadows left as they are", name());
        return;
    }
    light->shadows = lower ? engine::LightShadows::None : engine::LightShadows::Hard;
}
