#pragma once
// Drops the main light's shadows on a low-end device and announces it with EventID::OffShadow.
#include "platform/render/Light.h"
#include "platform/scene/World.h"

class CheckDevice : public engine::Cloneable<CheckDevice> {
public:
    static constexpr int deviceSystemMemNeeded = 4000;
    static constexpr int graphicsMemNeeded = 4000;

    int devicesystemMem = 0;  // MB, read at creation
    int graphicsMem = 0;      // MB, read at creation
    engine::Ref<engine::Light> light;

    // Both memories known and at or below their need.
    bool isDeviceLower() const;

    void Awake() override;
    void Start() override;
};
