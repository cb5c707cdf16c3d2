/*
 * Passes each frame's time to DrawSteps and adds up where it went, logging the averages after ten
 * seconds of frames. CapPixelRatio leaves its value on the page's Module object, where the
 * constructor reads it back for the log.
 */
#include "app/web/WebDrawing.h"

#include "platform/log/Log.h"
#include "platform/render/Renderer.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

namespace {

constexpr double kSplitLogSeconds = 10.0;

// Falls back to 1 when the browser gives no ratio or a zero one.
EM_JS(double, vaulter_device_pixel_ratio, (), {
    return (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
});

EM_JS(double, vaulter_max_pixel_ratio, (), { return Module.vaulterMaxPixelRatio || 0; });

// An average per frame; no frames gives 0 rather than a division by zero.
double Milliseconds(double seconds, int frames) { return frames > 0 ? 1000.0 * seconds / frames : 0.0; }

}  // namespace

void WebDrawing::CapPixelRatio(float most) { EM_ASM({ Module.vaulterMaxPixelRatio = $0; }, most); }

WebDrawing::WebDrawing(engine::Renderer& renderer, engine::WindowSize canvas)
    : steps_(renderer, engine::DrawBudget::kBudgetSeconds) {
    const double device = vaulter_device_pixel_ratio();
    const double most = vaulter_max_pixel_ratio();
    // A cap of 0 means none: a device ratio of 3 is logged as 2 under a cap of 2, and as 3 under a
    // cap of 0.
    engine::Log::Info("draw: pixel ratio {:g} (the device's {:g}, at most --pixel-ratio {:g}), canvas {}x{}; "
                      "GPU \"{}\"{}; frame budget {:.0f} ms",
                      most > 0 ? std::min(device, most) : device, device, most, canvas.width, canvas.height,
                      renderer.deviceName(),
                      renderer.softwareRasteriser() ? " (a software rasteriser)" : "",
                      1000.0 * engine::DrawBudget::kBudgetSeconds);
    steps_.Start();
}

void WebDrawing::Frame(double frameSeconds, double gameSeconds, double drawSeconds) {
    ++split_.frames;
    split_.frame += frameSeconds;
    split_.game += gameSeconds;
    split_.draw += drawSeconds;
    // A true result starts the sums over, so the next averages cover only the frames after it.
    if (steps_.Frame(frameSeconds)) {
        split_ = {};
        return;
    }
    if (split_.frame < kSplitLogSeconds) return;
    const double rest = split_.frame - split_.game - split_.draw;
    // 600 frames in 10 s are logged as 60.0 frames a second and 17 ms a frame.
    steps_.LogStep(fmt::format("{:.1f} frames a second, {:.0f} ms a frame: game {:.1f} ms, drawing calls {:.1f} ms, "
                        "the rest (the GPU's work, the page) {:.1f} ms",
                        split_.frames / split_.frame, Milliseconds(split_.frame, split_.frames),
                        Milliseconds(split_.game, split_.frames), Milliseconds(split_.draw, split_.frames),
                        Milliseconds(rest, split_.frames)));
    split_ = {};
}
