"""Browser checks of the game's life on a phone (412x915 at 2.6, touch, sound only after a gesture):
a tap starts the sound and still presses PLAY; a drag steers the runner to a gem; a hidden page
pauses (no audio frames, the level clock held) and, shown again, goes on after a tap; one tab owns
the save (a second one writes nothing, and a stale one that buys an upgrade after the other won
changes nothing); a lost WebGL context comes back mid-level; a browser without WebGL 2 gets a
message that says so."""
import base64
import os
import shutil
import sqlite3
import tempfile
import time

from cdp import Cdp, page_websocket

PHONE = {"width": 412, "height": 915, "deviceScaleFactor": 2.6, "mobile": True}
SOUND_AFTER_GESTURE = "--autoplay-policy=document-user-activation-required"
OTHER_TAB = "Vaulter is open in another tab"
# Where on the canvas, as fractions of it: the main screen's PLAY and its hit-point upgrade's price
# button, and a spot of the HUD that nothing answers.
PLAY_BUTTON = (0.5, 0.86)
HEALTH_BUY = (0.17, 0.74)
NEUTRAL = (0.5, 0.2)

AUDIO = "(Module.SDL2 && Module.SDL2.audioContext)"
# Counts the calls for sound that the audio context makes into the game.
COUNT_AUDIO_FRAMES = """(() => { const node = Module.SDL2 && Module.SDL2.audio && Module.SDL2.audio.scriptProcessorNode;
    if (!node) return false;
    if (!node.counted) { const pull = node.onaudioprocess; window.audioFrames = 0;
        node.onaudioprocess = e => { window.audioFrames++; pull(e); }; node.counted = true; }
    return true; })()"""
CLOCK = "(typeof Module._vaulter_level_clock === 'function' ? Module._vaulter_level_clock() : null)"
STEER_PROBE = "(typeof Module._vaulter_steer_probe === 'function' ? Module.UTF8ToString(Module._vaulter_steer_probe()) : '')"
NOTICE = "(n => n && n.style.display !== 'none' ? n.innerText : '')(document.getElementById('notice'))"


def phone(page):
    page.call("Page.enable")
    page.call("Emulation.setDeviceMetricsOverride", **PHONE)
    page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
    return page


def tap_canvas(web, page, spot):
    box = page.evaluate("(r => [r.left, r.top, r.width, r.height])(Module.canvas.getBoundingClientRect())")
    web.tap(page, box[0] + spot[0] * box[2], box[1] + spot[1] * box[3])


def show(page, visible):
    """Hides the page as a phone does when another app comes up (its window minimised), or shows it."""
    window = page.call("Browser.getWindowForTarget")["windowId"]
    # The first tap took the page fullscreen; a fullscreen window is restored before it can go down.
    if not visible and page.call("Browser.getWindowBounds", windowId=window)["bounds"]["windowState"] == "fullscreen":
        page.call("Browser.setWindowBounds", windowId=window, bounds={"windowState": "normal"})
    page.call("Browser.setWindowBounds", windowId=window,
              bounds={"windowState": "normal" if visible else "minimized"})
    time.sleep(0.3)


def new_window(opener, url):
    target = opener.call("Target.createTarget", url=url, newWindow=True)["targetId"]
    port = opener.port
    for _ in range(50):
        for info in opener.call("Target.getTargets")["targetInfos"]:
            if info["targetId"] == target:
                page = Cdp(f"ws://127.0.0.1:{port}/devtools/page/{target}", timeout=120)
                page.port = port
                return target, phone(page)
        time.sleep(0.1)
    raise RuntimeError("the new window did not open")


def level_in_play(page, timeout=60):
    return page.wait_for(f"{CLOCK} >= 0", timeout)


def saved_progress_in_indexeddb(page, scratch):
    """The prefs table as IndexedDB holds it (what the next start reads), whichever tab asks."""
    files = page.evaluate("""new Promise(done => {
        const open = indexedDB.open('/vaulter');
        open.onerror = () => done({});
        open.onsuccess = () => {
            const db = open.result;
            if (!db.objectStoreNames.contains('FILE_DATA')) return done({});
            const found = {};
            const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
            cursor.onsuccess = () => {
                const c = cursor.result;
                if (!c) return done(found);
                const name = String(c.key).split('/').pop();
                if (name.startsWith('prefs.sqlite') && c.value.contents) {
                    let s = ''; const b = c.value.contents;
                    for (let i = 0; i < b.length; i += 8192) s += String.fromCharCode.apply(null, b.subarray(i, i + 8192));
                    found[name] = btoa(s);
                }
                c.continue();
            };
        };
    })""", await_promise=True) or {}
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    for name, data in files.items():
        open(os.path.join(scratch, name), "wb").write(base64.b64decode(data))
    if "prefs.sqlite" not in files:
        return {}
    with sqlite3.connect(os.path.join(scratch, "prefs.sqlite")) as db:
        return {key: value for key, value in db.execute("select key, value from prefs")}


def check_sound_and_pause(web, page, origin, out):
    # The first tap on PLAY starts the sound and the level both.
    web.load(page, origin, "seed=3", clear_storage=True)
    time.sleep(5)
    before = page.evaluate(f"{AUDIO} ? {AUDIO}.state : 'none'")
    tap_canvas(web, page, PLAY_BUTTON)
    running = page.wait_for(f"{AUDIO} && {AUDIO}.state === 'running'", 3)
    started = level_in_play(page, 15)
    web.report(bool(running) and started, "a tap starts the sound and the level",
               f"audio {before} -> {page.evaluate(f'{AUDIO} && {AUDIO}.state')}; level clock {page.evaluate(CLOCK)}")

    # The bot plays; the page is hidden mid-level, then shown again.
    web.load(page, origin, "seed=3&autoplay=1", clear_storage=True)
    time.sleep(4)
    tap_canvas(web, page, NEUTRAL)
    page.wait_for(f"{AUDIO} && {AUDIO}.state === 'running'", 3)
    level_in_play(page)
    time.sleep(2)
    page.evaluate(COUNT_AUDIO_FRAMES)
    show(page, False)
    clock, frames, sound_time = page.evaluate(f"[{CLOCK}, window.audioFrames, {AUDIO}.currentTime]")
    time.sleep(2)
    held = page.evaluate(f"[{CLOCK}, window.audioFrames, {AUDIO}.currentTime, {AUDIO}.state]")
    web.report(clock is not None and clock >= 0 and held[0] == clock and held[1] == frames and held[3] == "suspended",
               "a hidden page: no audio frames, the level clock held",
               f"clock {clock} -> {held[0]}, audio frames {frames} -> {held[1]}, "
               f"audio time {sound_time:.2f} -> {held[2]:.2f}, {held[3]}")

    show(page, True)
    notice = page.wait_for(NOTICE, 3) or ""
    web.screenshot(page, os.path.join(out, "web-paused.png"))
    time.sleep(1)
    waited = page.evaluate(CLOCK)
    tap_canvas(web, page, NEUTRAL)
    time.sleep(2)
    resumed = page.evaluate(f"[{CLOCK}, window.audioFrames, {AUDIO}.state]")
    web.report("Tap to go on" in notice and waited == clock and resumed[0] is not None and resumed[0] < clock
               and resumed[1] > frames and resumed[2] == "running",
               "shown again: the level waits for a tap, then goes on with its sound",
               f"notice {notice!r}; clock {clock} -> {waited} -> {resumed[0]}; audio frames -> {resumed[1]}, {resumed[2]}")


def check_drag_steers(web, page, origin):
    """PLAY by touch, then a thumb held on the lower screen and dragged toward the nearest gem,
    as a player steers: the runner moves and takes gems."""
    web.load(page, origin, "seed=3", clear_storage=True)
    time.sleep(5)
    tap_canvas(web, page, PLAY_BUTTON)
    started = level_in_play(page, 15)
    box = page.evaluate("(r => [r.left, r.top, r.width, r.height])(Module.canvas.getBoundingClientRect())")
    thumb = (box[0] + 0.5 * box[2], box[1] + 0.8 * box[3])
    reach = 0.12 * box[2]
    page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": thumb[0], "y": thumb[1]}])
    first = taken = None
    moved = 0.0
    deadline = time.time() + 40
    while started and time.time() < deadline:
        probe = (page.evaluate(STEER_PROBE) or "").split()
        if len(probe) != 5:
            break
        px, pz, gx, gz, gems = (float(v) for v in probe)
        first = first or (px, pz)
        moved = max(moved, ((px - first[0]) ** 2 + (pz - first[1]) ** 2) ** 0.5)
        taken = int(gems)
        if taken >= 1:
            break
        dx, dz = gx - px, gz - pz
        length = max((dx * dx + dz * dz) ** 0.5, 1e-6)
        # The joystick's up is world forward (+z), its right world right (+x).
        page.call("Input.dispatchTouchEvent", type="touchMove",
                  touchPoints=[{"x": thumb[0] + reach * dx / length, "y": thumb[1] - reach * dz / length}])
        time.sleep(0.1)
    page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    web.report(bool(started) and moved > 0.2 and (taken or 0) >= 1, "a drag steers the runner and gems rise",
               f"runner moved {moved:.1f} units; gems taken {taken}")


def check_context_loss(web, page, out):
    level_in_play(page)
    clock = page.evaluate(CLOCK)
    page.evaluate("(window.loseContext = Module.ctx.getExtension('WEBGL_lose_context')).loseContext(), true")
    time.sleep(0.5)
    during = [page.evaluate(CLOCK)]
    time.sleep(1)
    during.append(page.evaluate(CLOCK))
    page.evaluate("window.loseContext.restoreContext(), true")
    time.sleep(2)
    after = page.evaluate(CLOCK)
    colours = web.screenshot(page, os.path.join(out, "web-restored.png"))
    ended = page.evaluate("vaulter.exitCode")
    web.report(not page.evaluate("Module.ctx.isContextLost()") and ended is None and colours > 50
               and during[0] == during[1] and after is not None and 0 <= after < during[1],
               "a WebGL context lost and restored mid-level: held while lost, then the level goes on and is drawn",
               f"clock {clock} -> {during} (lost) -> {after}; {colours} colours after")


def check_one_tab_owns_the_save(web, first, origin, out, scratch):
    web.load(first, origin, "seed=3", clear_storage=True)
    time.sleep(5)
    target, second = new_window(first, f"{origin}/index.html?seed=3")
    notice = second.wait_for(NOTICE, 10) or ""
    time.sleep(3)
    untouched = second.evaluate("!Module.calledRun && FS.readdir('/vaulter').length <= 2")
    web.screenshot(second, os.path.join(out, "web-other-tab.png"))
    web.report(OTHER_TAB in notice and untouched, "a second tab says so and neither reads nor writes the save",
               f"notice {notice!r}; started {second.evaluate('!!Module.calledRun')}")
    first.call("Target.closeTarget", targetId=target)

    # A tab that cannot hear the others (a browser without BroadcastChannel) holds the progress of
    # its start; another tab takes the save over and plays until it wins, then goes to the
    # background (paused, so it writes nothing more).
    deaf = first.call("Page.addScriptToEvaluateOnNewDocument", source="delete window.BroadcastChannel")["identifier"]
    web.load(first, origin, "seed=3", clear_storage=True)
    first.call("Page.removeScriptToEvaluateOnNewDocument", identifier=deaf)
    time.sleep(5)
    target, second = new_window(first, f"{origin}/index.html?seed=3&autoplay=1")
    won = second.wait_for("vaulter.log.find(l => l.startsWith('run=') && l.includes('result=win'))", 300)
    show(second, False)
    time.sleep(2)
    saved = saved_progress_in_indexeddb(second, os.path.join(scratch, "saved"))

    # The stale tab buys an upgrade with the progress it still holds.
    tap_canvas(web, first, HEALTH_BUY)
    time.sleep(3)
    stale_notice = first.evaluate(NOTICE) or ""
    web.screenshot(first, os.path.join(out, "web-stale-tab.png"))
    after = saved_progress_in_indexeddb(second, os.path.join(scratch, "after"))
    kept = ", ".join(f"{key} {saved.get(key)} -> {after.get(key)}" for key in ("Level", "Diamond", "LevelHitPoint"))
    web.report(bool(won) and saved and after == saved and OTHER_TAB in stale_notice,
               "a stale tab that buys an upgrade after the other won changes nothing saved",
               f"{won}; {kept}; stale tab: {stale_notice!r}")
    first.call("Target.closeTarget", targetId=target)


def check_kept_copy_goes(web, page, origin):
    """The copy kept in localStorage at a hide must go once IndexedDB has what came after it, or
    the next start would put it back over newer progress."""
    web.load(page, origin, "seed=3", clear_storage=True)
    time.sleep(5)
    page.evaluate("FS.writeFile('/vaulter/probe', 'older'), true")
    show(page, False)
    show(page, True)
    page.evaluate("FS.writeFile('/vaulter/probe', 'newer'), true")
    time.sleep(2)
    kept = page.evaluate("localStorage.getItem('vaulter-unsynced-files')")
    web.started_afresh(page, lambda: page.call("Page.reload"))
    probe = page.evaluate("(() => { try { return FS.readFile('/vaulter/probe', {encoding: 'utf8'}); } "
                          "catch (e) { return null; } })()")
    web.report(not (kept and "older" in kept) and probe == "newer",
               "a copy kept when the page was hidden does not come back over later progress",
               f"kept copy {'still there' if kept else 'gone'}; the probe reads {probe!r} after a reload")


def check_no_webgl2(web, origin, out):
    profile = tempfile.mkdtemp(prefix="vaulter-chromium-")
    browser, port = web.start_browser(profile, "--disable-webgl2")
    try:
        page = phone(Cdp(page_websocket(port), timeout=120))
        web.load(page, origin, "seed=3", clear_storage=True)
        notice = page.wait_for(NOTICE, 30) or ""
        colours = web.screenshot(page, os.path.join(out, "web-no-webgl.png"))
        web.report("WebGL 2" in notice, "without WebGL 2 the page says so", f"notice {notice!r}; {colours} colours")
    finally:
        browser.terminate()
        browser.wait(10)
        shutil.rmtree(profile, ignore_errors=True)


def check(web, origin, out):
    """Runs every check above in Chromium browsers of its own; `web` is the harness (check_web)."""
    profile = tempfile.mkdtemp(prefix="vaulter-chromium-")
    scratch = tempfile.mkdtemp(prefix="vaulter-check-life-")
    browser, port = web.start_browser(profile, SOUND_AFTER_GESTURE)
    try:
        page = phone(Cdp(page_websocket(port), timeout=120))
        page.port = port
        check_sound_and_pause(web, page, origin, out)
        check_drag_steers(web, page, origin)
        check_context_loss(web, page, out)
        check_kept_copy_goes(web, page, origin)
        check_one_tab_owns_the_save(web, page, origin, out, scratch)
    finally:
        browser.terminate()
        browser.wait(10)
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(scratch, ignore_errors=True)
    check_no_webgl2(web, origin, out)
