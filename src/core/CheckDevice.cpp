/*
 * Awake reads the memory sizes, which Start then compares with the limits to choose the light's
 * shadows.
 */
#include "core/CheckDevice.h"

#include "core/EventDispatcher.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"

bool CheckDevice::isDeviceLower() const {
    // Both must be low: 3000 MB of graphics memory with 6000 MB of system memory does not count,
    // 4000 of each does.
    return graphicsMem <= graphicsMemNeeded && devicesystemMem <= deviceSystemMemNeeded;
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
