"""Browser check of the recordings on a phone (412x915 at 2.6, touch): a level played by touch is
recorded as it goes; the page hidden (where a phone may kill it) has written it so far, in its
data directory and in IndexedDB for the next start, and shown again it offers the file as a
download, which the native build of the same commit replays to the same analytics and store."""
import base64
import os
import shutil
import subprocess
import tempfile
import time

from cdp import Cdp, page_websocket
import check_life

DATA_DIR = "/vaulter"
# The downloads the page offers, each as its name and its bytes (base64).
OFFERED = """Promise.all([...document.querySelectorAll('#notice .recordings a[download]')].map(a =>
    fetch(a.href).then(r => r.arrayBuffer()).then(b => { let s = ''; const u = new Uint8Array(b);
        for (let i = 0; i < u.length; i += 8192) s += String.fromCharCode.apply(null, u.subarray(i, i + 8192));
        return [a.download, btoa(s)]; })))"""
# The recordings IndexedDB holds for the next start: name -> size.
IN_INDEXEDDB = """new Promise(done => {
    const open = indexedDB.open('/vaulter');
    open.onerror = () => done({});
    open.onsuccess = () => {
        const found = {};
        const cursor = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
        cursor.onsuccess = () => {
            const c = cursor.result;
            if (!c) return done(found);
            const key = String(c.key);
            if (key.includes('/recordings/') && c.value.contents) found[key.split('/').pop()] = c.value.contents.length;
            c.continue();
        };
    };
})"""


def play_by_touch(web, page, seconds):
    """PLAY tapped, then a thumb held low on the screen and swept from side to side."""
    check_life.tap_canvas(web, page, check_life.PLAY_BUTTON)
    started = check_life.level_in_play(page, 15)
    box = page.evaluate("(r => [r.left, r.top, r.width, r.height])(Module.canvas.getBoundingClientRect())")
    x, y = box[0] + 0.5 * box[2], box[1] + 0.8 * box[3]
    page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
    for step in range(int(seconds * 10)):
        sweep = 0.1 * box[2] * (1 if step // 10 % 2 else -1)
        page.call("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": x + sweep, "y": y - 0.05 * box[3]}])
        time.sleep(0.1)
    page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    return started


def check(web, origin, out, native_binary):
    """`web` is the harness (check_web); the native build replays what the page offers."""
    profile = tempfile.mkdtemp(prefix="vaulter-chromium-")
    scratch = tempfile.mkdtemp(prefix="vaulter-check-recordings-")
    browser, port = web.start_browser(profile, check_life.SOUND_AFTER_GESTURE)
    try:
        page = check_life.phone(Cdp(page_websocket(port), timeout=120))
        page.port = port
        web.load(page, origin, "seed=3", clear_storage=True)
        time.sleep(5)
        started = play_by_touch(web, page, 4)
        check_life.show(page, False)
        time.sleep(2)
        kept = page.evaluate("vaulter.recordings.kept().map(f => [f.name, f.size])") or []
        stored = page.evaluate(IN_INDEXEDDB, await_promise=True) or {}
        newest = kept[0] if kept else ["", 0]
        web.report(bool(started) and newest[1] > 0 and stored.get(newest[0]) == newest[1],
                   "a hidden page has written its recording, for the next start too",
                   f"kept {kept}; in IndexedDB {stored}")

        check_life.show(page, True)
        page.wait_for(check_life.NOTICE, 3)
        offered = page.evaluate(OFFERED, await_promise=True) or []
        web.screenshot(page, os.path.join(out, "web-recordings.png"))
        held = web.read_data_file(page, f"recordings/{newest[0]}") if newest[0] else None
        download = dict(offered).get(newest[0])
        web.report(download is not None and base64.b64decode(download) == held,
                   "shown again, the page offers the recording as a download",
                   f"offered {[name for name, _ in offered]}")
        if download is None:
            return
        path = os.path.join(scratch, newest[0])
        open(path, "wb").write(base64.b64decode(download))
        shutil.copy(path, os.path.join(out, "web-recording.vrec"))
        replay = subprocess.run([native_binary, "--replay", path], capture_output=True, text=True)
        said = [line for line in (replay.stdout + replay.stderr).splitlines() if line.startswith("vaulter:")]
        web.report(replay.returncode == 0, "the native build replays the download to the same analytics and store",
                   f"exit {replay.returncode}: {' '.join(said)}")
    finally:
        browser.terminate()
        browser.wait(10)
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(scratch, ignore_errors=True)
