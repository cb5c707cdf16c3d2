#include "app/HeadlessRunner.h"

#include "platform/device/Device.h"
#include "replay/RunFrames.h"

#include <cstdio>

int RunHeadless(engine::World& world, const AppOptions& options, RunRecorder* recorder) {
    // Nothing ends such a run but a signal: no window to close, no key to press.
    if (options.frames == 0 && !(options.autoplay && options.levels > 0)) {
        std::fputs("vaulter: headless without --frames or --autoplay --levels N runs until interrupted (Ctrl+C)\n",
                   stderr);
    }
    const float frameSeconds = 1.0f / options.fps;
    RunFrames frames(world, recorder);
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        frames.Step(frameSeconds);
        if (engine::Application::QuitRequested()) break;
    }
    return 0;
}
