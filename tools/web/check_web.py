#!/usr/bin/env python3
"""Plays build-web/ in headless Chromium and checks it: the main screen shows, a tap starts a
level, an autoplay of two levels completes with the native build's analytics events, and the
progress and events survive a reload right after a win; then, on a phone's metrics, the drawing
(check_draw.py), the game's life (check_life.py), its recordings (check_recordings.py) and the
page as an app (check_app.py).
Usage: check_web.py SITE_DIR NATIVE_BINARY OUT_DIR"""
import base64
import functools
import http.server
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Cdp, page_websocket  # noqa: E402
import check_draw  # noqa: E402
import check_life  # noqa: E402
import check_recordings  # noqa: E402
import check_app  # noqa: E402

DATA_DIR = "/vaulter"  # the page's data directory (src/app/web/index.html)
WIDTH, HEIGHT = 540, 960
SEED = 3
LEVELS = 2
# The main screen's PLAY button (README, "How to play"), as fractions of the canvas.
PLAY_BUTTON = (0.5, 0.83)
failures = []


def report(ok, what, detail=""):
    print(f"check-web: {'PASS' if ok else 'FAIL'} {what}" + (f" ({detail})" if detail else ""), flush=True)
    if not ok:
        failures.append(what)
    return ok


def serve(site):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def end_headers(self):
            self.send_header("Cache-Control", "no-store")
            super().end_headers()

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_browser(profile, *extra_flags):
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
             "--autoplay-policy=document-user-activation-required",
             "--remote-debugging-port=0", f"--window-size={WIDTH},{HEIGHT}", *extra_flags]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium's sandbox refuses to run as root
    browser = subprocess.Popen(["chromium", *flags, "about:blank"], stdout=subprocess.DEVNULL,
                               stderr=open(os.path.join(profile, "chromium.log"), "w"))
    port_file = os.path.join(profile, "DevToolsActivePort")
    for _ in range(300):
        if os.path.exists(port_file) and open(port_file).read().strip():
            return browser, int(open(port_file).read().split()[0])
        time.sleep(0.1)
    browser.kill()
    raise SystemExit("check-web: Chromium did not open its DevTools port")


def read_data_file(page, name):
    """A file of the game's data directory as the page holds it, or None."""
    encoded = page.evaluate(f"""(() => {{
        try {{ const b = FS.readFile('{DATA_DIR}/{name}'); let s = '';
               for (let i = 0; i < b.length; i += 8192) s += String.fromCharCode.apply(null, b.subarray(i, i + 8192));
               return btoa(s); }} catch (e) {{ return null; }} }})()""")
    return None if encoded is None else base64.b64decode(encoded)


def saved_progress(page, scratch):
    """The prefs table of the page's store: its database and journal files, read with SQLite."""
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    names = page.evaluate(f"FS.readdir('{DATA_DIR}').filter(n => n.startsWith('prefs.sqlite'))") or []
    for name in names:
        open(os.path.join(scratch, name), "wb").write(read_data_file(page, name))
    if "prefs.sqlite" not in names:
        return {}
    with sqlite3.connect(os.path.join(scratch, "prefs.sqlite")) as db:
        return {key: value for key, value in db.execute("select key, value from prefs")}


def started_afresh(page, navigate):
    """Runs navigate() and waits until the new document's game has started."""
    page.evaluate("window.checkWebOldDocument = true")
    navigate()
    return page.wait_for("!window.checkWebOldDocument && typeof Module !== 'undefined' && Module.calledRun === true", 60)


def load(page, origin, query, clear_storage):
    if clear_storage:
        page.call("Storage.clearDataForOrigin", origin=origin, storageTypes="all")
    return started_afresh(page, lambda: page.call("Page.navigate", url=f"{origin}/index.html?{query}"))


def screenshot(page, path):
    """Saves what the browser shows; returns its number of distinct colours (sampled), as the
    browser's own PNG decoder sees them."""
    data = page.call("Page.captureScreenshot", format="png")["data"]
    open(path, "wb").write(base64.b64decode(data))
    page.evaluate(f"window.checkWebShot = 'data:image/png;base64,{data}'")
    return page.evaluate("""new Promise(done => {
        const image = new Image();
        image.onload = () => {
            const c = document.createElement('canvas'); c.width = image.width; c.height = image.height;
            const g = c.getContext('2d'); g.drawImage(image, 0, 0);
            const px = g.getImageData(0, 0, c.width, c.height).data; const seen = new Set();
            for (let i = 0; i < px.length; i += 4 * 7) seen.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
            done(seen.size);
        };
        image.src = window.checkWebShot;
    })""", await_promise=True)


def frame_rate(page, seconds=3.0):
    return page.evaluate(f"""new Promise(done => {{
        let frames = 0; const start = performance.now();
        const tick = () => {{ frames++; const spent = performance.now() - start;
            if (spent < {seconds * 1000}) requestAnimationFrame(tick); else done(frames * 1000 / spent); }};
        requestAnimationFrame(tick); }})""", await_promise=True)


def analytics(page):
    text = (read_data_file(page, "analytics.jsonl") or b"").decode()
    return [json.loads(line) for line in text.splitlines() if line.strip()]


def shapes(events):
    """Event name -> its parameter names and JSON types (every event of one name has one shape)."""
    found = {}
    for event in events:
        shape = tuple(sorted((k, type(v).__name__) for k, v in event["params"].items()))
        found.setdefault(event["event"], set()).add(shape)
    return found


def tap(page, x, y):
    page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
    time.sleep(0.1)
    page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def native_analytics(binary, scratch):
    """Events of a few headless native autoplays: wins and losses both (the browser's real-time
    frames play out differently from the fixed steps of a headless run)."""
    events = []
    for seed in range(1, 7):
        data = os.path.join(scratch, f"native-{seed}")
        subprocess.run([binary, "--headless", "--autoplay", "--levels", "4", "--seed", str(seed), "--data-dir", data],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(data, "analytics.jsonl")) as f:
            events += [json.loads(line) for line in f if line.strip()]
    return events


def main():
    site, native_binary, out = sys.argv[1:4]
    os.makedirs(out, exist_ok=True)
    server = serve(site)
    origin = f"http://127.0.0.1:{server.server_port}"
    profile = tempfile.mkdtemp(prefix="vaulter-chromium-")
    scratch = tempfile.mkdtemp(prefix="vaulter-check-web-")
    browser, port = start_browser(profile)
    try:
        page = Cdp(page_websocket(port), timeout=120)
        page.call("Page.enable")
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)

        # 1. The main screen after the 3 s loading screen.
        report(load(page, origin, f"seed={SEED}", clear_storage=True), "the page starts the game")
        time.sleep(5)
        main_png = os.path.join(out, "web-main.png")
        colours = screenshot(page, main_png)
        report(colours > 50, "main screen reached", f"{colours} colours in {main_png}")
        # A figure, not a check: headless Chromium draws WebGL in software (SwiftShader).
        print(f"check-web: frame rate on the main screen: {frame_rate(page):.1f} per second "
              f"(window {WIDTH}x{HEIGHT}, software WebGL)", flush=True)

        # 2. A tap on PLAY starts a level.
        canvas = page.evaluate("(r => [r.left, r.top, r.width, r.height])(Module.canvas.getBoundingClientRect())")
        tap(page, canvas[0] + PLAY_BUTTON[0] * canvas[2], canvas[1] + PLAY_BUTTON[1] * canvas[3])
        started = False
        for _ in range(80):
            if any(e["event"] == "game_start" for e in analytics(page)):
                started = True
                break
            time.sleep(0.25)
        report(started, "a tap on PLAY starts a level", "game_start logged" if started else "no game_start within 20 s")
        if started:
            time.sleep(1)
            screenshot(page, os.path.join(out, "web-level.png"))

        # 3. The bot plays two levels; its events match the native build's.
        load(page, origin, f"seed={SEED}&autoplay=1&levels={LEVELS}", clear_storage=True)
        exit_code = page.wait_for("vaulter.exitCode !== null && String(vaulter.exitCode)", 300, poll=0.25)
        runs = page.evaluate("vaulter.log.filter(line => line.startsWith('run='))") or []
        report(exit_code == "0" and len(runs) == LEVELS, f"an autoplay of {LEVELS} levels completes",
               f"exit code {exit_code}; " + " | ".join(runs))
        web_events = analytics(page)
        web_shapes, native_shapes = shapes(web_events), shapes(native_analytics(native_binary, scratch))
        names = sorted(web_shapes)
        mismatched = [n for n in names if n in native_shapes and web_shapes[n] != native_shapes[n]]
        unknown = [n for n in names if n not in native_shapes]
        starts = sum(e["event"] == "game_start" for e in web_events)
        report(starts >= LEVELS and not mismatched and not unknown, "analytics events match the native build",
               f"{len(web_events)} events, {starts} game_start: {', '.join(names)}"
               + (f"; other shapes: {mismatched}" if mismatched else "")
               + (f"; never seen natively: {unknown}" if unknown else ""))

        # 4. The bot plays until its first win; the page reloads at once and keeps the progress
        #    and the events, which it reads back from IndexedDB.
        load(page, origin, f"seed={SEED}&autoplay=1", clear_storage=True)
        won = page.wait_for("vaulter.log.some(line => line.startsWith('run=') && line.includes('result=win'))", 300,
                            poll=0.05)
        before = saved_progress(page, os.path.join(scratch, "before"))
        events_before = analytics(page)
        reloaded = started_afresh(page, lambda: page.call("Page.reload"))
        after = saved_progress(page, os.path.join(scratch, "after")) if reloaded else {}
        events_after = analytics(page) if reloaded else []
        kept = ", ".join(f"{key} {before.get(key)} -> {after.get(key)}" for key in ("Level", "Diamond"))
        report(bool(won) and reloaded and before and before == after
               and events_after[:len(events_before)] == events_before,
               "progress survives a reload right after a win",
               f"{kept}; {len(after)} keys; {len(events_before)} events before, {len(events_after)} after")

        check_draw.check(page, origin, out, report)
        check_life.check(sys.modules[__name__], origin, out)
        check_recordings.check(sys.modules[__name__], origin, out, native_binary)
        check_app.run(page, site, out, report)
    finally:
        browser.terminate()
        browser.wait(10)
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(scratch, ignore_errors=True)
    if failures:
        print(f"check-web: {len(failures)} check(s) failed", flush=True)
        return 1
    print("check-web: all checks passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
