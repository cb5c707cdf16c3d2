#include "app/HeadlessRunner.h"

#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"

#include <cstdio>

int RunHeadless(engine::World& world, const AppOptions& options) {
    // Nothing ends such a run but a signal: no window to close, no key to press.
    if (options.frames == 0 && !(options.autoplay && options.levels > 0)) {
        std::fputs("vaulter: headless without --frames or --autoplay --levels N runs until interrupted (Ctrl+C)\n",
                   stderr);
    }
    const float frameSeconds = 1.0f / options.fps;
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        engine::AdSdk::Instance().Update(frameSeconds);
        world.Frame(frameSeconds);
        if (engine::Application::QuitRequested()) break;
    }
    return 0;
}
