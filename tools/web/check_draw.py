"""Drawing at phone cost: plays the page as a phone (412x915 CSS pixels at a device scale of 2.6,
touch) and reports the frame rate on the main screen and in a level, the frame time split the
game logs, and the drawing step it chose; checks that the bold font loads and the step is logged.
Called by check_web.py with the harness's page, origin, output folder and report function."""
import os
import re
import time

from check_web import frame_rate, load, screenshot, tap

PHONE = {"width": 412, "height": 915, "deviceScaleFactor": 2.6, "mobile": True}
# The main screen's PLAY button at the phone's aspect, as fractions of the canvas.
PLAY_BUTTON = (0.5, 0.83)
MEASURE_SECONDS = 5.0
# The game's drawing lines: the choice ("draw: ...") and each step with its frame time split.
DRAW_LINE = re.compile(r"^draw: ")
STEP_LINE = re.compile(r"^draw: step ")


def console_lines(page):
    """Every console message of the page so far (the game logs through the console)."""
    lines = []
    for event in page.events:
        if event.get("method") == "Runtime.consoleAPICalled":
            lines.append(" ".join(str(a.get("value", "")) for a in event["params"].get("args", [])))
    return lines


def last_step_line(page):
    steps = [line for line in console_lines(page) if STEP_LINE.match(line)]
    return steps[-1] if steps else None


def measure(page, where):
    fps = frame_rate(page, MEASURE_SECONDS)
    step = last_step_line(page)
    print(f"check-draw: {where}: {fps:.1f} frames per second (phone {PHONE['width']}x{PHONE['height']} "
          f"at {PHONE['deviceScaleFactor']}, software WebGL)" + (f"; {step}" if step else ""), flush=True)
    return fps


def check(page, origin, out, report):
    page.call("Runtime.enable")
    page.call("Emulation.setDeviceMetricsOverride", **PHONE)
    try:
        page.events.clear()
        report(load(page, origin, "seed=3", clear_storage=True), "the page starts as a phone")
        time.sleep(6)
        canvas = page.evaluate("[Module.canvas.width, Module.canvas.height, devicePixelRatio]")
        print(f"check-draw: canvas {canvas[0]}x{canvas[1]} pixels at a device pixel ratio of {canvas[2]}",
              flush=True)
        measure(page, "main screen")
        screenshot(page, os.path.join(out, "web-phone-main.png"))

        box = page.evaluate("(r => [r.left, r.top, r.width, r.height])(Module.canvas.getBoundingClientRect())")
        tap(page, box[0] + PLAY_BUTTON[0] * box[2], box[1] + PLAY_BUTTON[1] * box[3])
        # The start banner, the camera's zoom-out; then the level runs.
        time.sleep(7)
        fps = measure(page, "in a level")
        screenshot(page, os.path.join(out, "web-phone-level.png"))
        report(fps > 0, "a level runs at phone metrics", f"{fps:.1f} frames per second")

        lines = console_lines(page)
        unreadable = [line for line in lines if "cannot be read" in line]
        report(not unreadable, "the fonts load", "; ".join(unreadable) or "no 'cannot be read' in the console")
        chosen = [line for line in lines if DRAW_LINE.match(line) and not STEP_LINE.match(line)]
        step = last_step_line(page)
        report(bool(chosen) and bool(step), "the drawing setting and its step are logged",
               " | ".join(chosen[:2] + [step or "no step line"]))
    finally:
        page.call("Emulation.clearDeviceMetricsOverride")
