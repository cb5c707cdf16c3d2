"""Drawing at phone cost: plays the page as a phone (412x915 CSS pixels at a device scale of 2.6,
touch) and reports the frame rate on the main screen and in a level, with the game's drawing step
and frame time split; checks that the fonts load and that the step is logged. Called by
check_web.py with the harness's page, origin, output folder and report function."""
import os
import re
import time

import check_web as web  # its page helpers, looked up when called (it imports this module)

PHONE = {"width": 412, "height": 915, "deviceScaleFactor": 2.6, "mobile": True}
# The main screen's PLAY button, as fractions of the canvas.
PLAY_BUTTON = (0.5, 0.83)
MEASURE_SECONDS = 5.0
# The game reports its step and frame time split every 10 s.
REPORT_WAIT_SECONDS = 12.0
# The game's drawing lines: its choice ("draw: pixel ratio ...") and its steps ("draw: step ...").
DRAW_LINE = re.compile(r"^draw: ")
STEP_LINE = re.compile(r"^draw: step ")


def console_lines(page):
    """Every console message of the page so far (the game logs through the console)."""
    return [" ".join(str(a.get("value", "")) for a in e["params"].get("args", []))
            for e in page.events if e.get("method") == "Runtime.consoleAPICalled"]


def step_lines(page):
    return [line for line in console_lines(page) if STEP_LINE.match(line)]


def measure(page, where):
    """The page's frame rate, printed with the game's next report of its step and split."""
    seen = len(step_lines(page))
    fps = web.frame_rate(page, MEASURE_SECONDS)
    end = time.monotonic() + REPORT_WAIT_SECONDS
    while len(step_lines(page)) <= seen and time.monotonic() < end:
        page.evaluate("0")  # collects the console events that came meanwhile
        time.sleep(0.25)
    steps = step_lines(page)
    print(f"check-draw: {where}: {fps:.1f} frames per second (phone {PHONE['width']}x{PHONE['height']} "
          f"at {PHONE['deviceScaleFactor']}, software WebGL)" + (f"; {steps[-1]}" if steps else ""), flush=True)
    return fps


def check(page, origin, out, report):
    page.call("Runtime.enable")
    page.call("Emulation.setDeviceMetricsOverride", **PHONE)
    try:
        page.events.clear()
        report(web.load(page, origin, "seed=3", clear_storage=True), "the page starts as a phone")
        time.sleep(6)
        canvas = page.evaluate("[Module.canvas.width, Module.canvas.height, devicePixelRatio]")
        print(f"check-draw: canvas {canvas[0]}x{canvas[1]} pixels at a device pixel ratio of {canvas[2]:.2g}",
              flush=True)
        measure(page, "main screen")
        web.screenshot(page, os.path.join(out, "web-phone-main.png"))

        box = page.evaluate("(r => [r.left, r.top, r.width, r.height])(Module.canvas.getBoundingClientRect())")
        web.tap(page, box[0] + PLAY_BUTTON[0] * box[2], box[1] + PLAY_BUTTON[1] * box[3])
        time.sleep(7)  # the start banner and the camera's zoom-out; then the level runs
        fps = measure(page, "in a level")
        web.screenshot(page, os.path.join(out, "web-phone-level.png"))
        report(fps > 0, "a level runs at phone metrics", f"{fps:.1f} frames per second")

        lines = console_lines(page)
        unreadable = [line for line in lines if "cannot be read" in line]
        report(not unreadable, "the fonts load", "; ".join(unreadable) or "no 'cannot be read' in the console")
        chosen = [line for line in lines if DRAW_LINE.match(line) and not STEP_LINE.match(line)]
        steps = step_lines(page)
        report(bool(chosen) and bool(steps), "the drawing setting and its step are logged",
               " | ".join(chosen[:1] + steps[-1:]) or "no 'draw:' lines in the console")
    finally:
        page.call("Emulation.clearDeviceMetricsOverride")
