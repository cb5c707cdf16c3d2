#include "app/HeadlessRunner.h"

#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"

int RunHeadless(engine::World& world, const AppOptions& options) {
    const float frameSeconds = 1.0f / options.fps;
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        engine::AdSdk::Instance().Update(frameSeconds);
        world.Frame(frameSeconds);
        if (engine::Application::QuitRequested()) break;
    }
    return 0;
}
