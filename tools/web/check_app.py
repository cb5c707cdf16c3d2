"""Checks of the browser build as an app on a phone: the loading bar counts every file (the wasm's
bytes too), Chromium finds it installable (manifest, icons, service worker), the first tap goes
fullscreen, a held phone turned sideways gets the turn-your-phone screen, a newer build on the
server is fetched in the background and runs whole from the start after, and after one visit the
game starts and plays a level with the network gone, the screen kept awake meanwhile.
Played from its own server (tools/web/serve.py: compression and cache headers as documented)."""
import hashlib
import os
import re
import shutil
import tempfile
import time

import check_web  # the harness's helpers (it imports this module in turn)
from serve import start as serve_site

PORTRAIT = {"width": 412, "height": 915, "screenOrientation": {"type": "portraitPrimary", "angle": 0}}
LANDSCAPE = {"width": 915, "height": 412, "screenOrientation": {"type": "landscapePrimary", "angle": 90}}
# A slow phone network (4 Mbit/s down), so the downloads take a few seconds to watch.
SLOW = {"offline": False, "latency": 40, "downloadThroughput": 4e6 / 8, "uploadThroughput": 1e6 / 8}
OFFLINE = {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1}
ONLINE = {**OFFLINE, "offline": False}
# Every 50 ms of the loading: the bar's width (%) and whether the wasm has arrived.
BAR_SAMPLER = """window.checkAppBar = [];
(function sample() {
  var fill = document.getElementById('fill');
  if (fill) checkAppBar.push([parseFloat(fill.style.width) || 0,
                              performance.getEntriesByType('resource').some(function (e) { return /\\.wasm$/.test(e.name); })]);
  if (!(window.Module && Module.calledRun)) setTimeout(sample, 50);
})();"""
# The build id the running page is of.
BUILD = "document.querySelector('meta[name=vaulter-build]').content"
# The smallest text the turn screen shows, in CSS pixels.
SMALLEST_TEXT = """Math.min.apply(null, Array.from(document.querySelectorAll('#turn, #turn *'))
    .filter(e => Array.from(e.childNodes).some(n => n.nodeType === 3 && n.textContent.trim()))
    .map(e => parseFloat(getComputedStyle(e).fontSize)))"""


def phone(page, metrics):
    page.call("Emulation.setDeviceMetricsOverride", deviceScaleFactor=2.6, mobile=True, **metrics)


def check_loading(page, origin, out, report):
    """A first visit over a slow network: the bar stays short of full until the wasm is in. The
    loading screen is caught on the way."""
    page.call("Network.enable")
    page.call("Network.setCacheDisabled", cacheDisabled=True)
    page.call("Network.emulateNetworkConditions", **SLOW)
    sampler = page.call("Page.addScriptToEvaluateOnNewDocument", source=BAR_SAMPLER)["identifier"]
    page.call("Storage.clearDataForOrigin", origin=origin, storageTypes="all")
    began = time.monotonic()
    page.call("Page.navigate", url=f"{origin}/index.html?seed=3")
    if page.wait_for("(f => f && parseFloat(f.style.width) > 40)(document.getElementById('fill'))", 60, poll=0.05):
        check_web.screenshot(page, os.path.join(out, "web-loading.png"))
    started = page.wait_for("typeof Module !== 'undefined' && Module.calledRun === true", 120)
    loading_seconds = time.monotonic() - began
    page.call("Page.removeScriptToEvaluateOnNewDocument", identifier=sampler)
    page.call("Network.emulateNetworkConditions", **ONLINE)
    page.call("Network.setCacheDisabled", cacheDisabled=False)
    samples = page.evaluate("window.checkAppBar") or []
    before_wasm = [width for width, wasm_in in samples if not wasm_in]
    # The last chunk may land a sample or two before the browser logs the wasm as arrived.
    full_early = sum(width >= 99 for width in before_wasm)
    report(bool(started) and len(set(before_wasm)) >= 3 and full_early <= 2
           and any(width >= 99.5 for width, wasm_in in samples if wasm_in), "the loading bar counts the wasm",
           f"{len(samples)} samples over {loading_seconds:.1f} s at 4 Mbit/s; {len(set(before_wasm))} widths "
           f"while the wasm came in, {full_early} of them at full")


def check_installable(page, report):
    active = page.evaluate("navigator.serviceWorker.ready.then(r => !!r.active)", await_promise=True)
    errors = page.call("Page.getInstallabilityErrors").get("installabilityErrors", [])
    manifest = page.call("Page.getAppManifest")
    report(active and not errors and not manifest.get("errors"), "installable: manifest, icons and service worker",
           f"worker active: {active}; installability errors: {[e.get('errorId') for e in errors]}; "
           f"manifest errors: {manifest.get('errors')}")


def check_fullscreen(page, report):
    time.sleep(4)  # past the 3 s loading scene
    check_web.tap(page, 206, 300)
    full = page.wait_for("!!document.fullscreenElement", 5)
    report(bool(full), "the first tap goes fullscreen")


def check_landscape(page, out, report):
    shown = {}
    for name, metrics in (("portrait", PORTRAIT), ("landscape", LANDSCAPE)):
        phone(page, metrics)
        time.sleep(0.5)
        shown[name] = page.evaluate("getComputedStyle(document.getElementById('turn')).display !== 'none'")
    covers = page.evaluate("(r => r.width >= innerWidth && r.height >= innerHeight)"
                           "(document.getElementById('turn').getBoundingClientRect())")
    smallest = page.evaluate(SMALLEST_TEXT)
    time.sleep(1.2)  # the drawn phone turned upright
    check_web.screenshot(page, os.path.join(out, "web-landscape.png"))
    phone(page, PORTRAIT)
    report(shown["landscape"] and covers and not shown["portrait"] and smallest >= 9,
           "a phone held sideways shows the turn screen", f"shown in portrait: {shown['portrait']}, in landscape: "
           f"{shown['landscape']}, covering the page: {covers}; smallest text {smallest} CSS px")


def check_offline(page, origin, server, report):
    """The server gone and the network off: the copy of the last visit starts and plays a level."""
    server.shutdown()
    server.server_close()
    page.call("Network.emulateNetworkConditions", **OFFLINE)
    started = check_web.started_afresh(page, lambda: page.call("Page.navigate", url=f"{origin}/index.html?seed=3&autoplay=1&levels=1"))
    awake = page.wait_for("vaulter.levelRunning && vaulter.wakeLock !== null", 60)
    exit_code = page.wait_for("vaulter.exitCode !== null && String(vaulter.exitCode)", 300)
    runs = page.evaluate("vaulter.log.filter(line => line.startsWith('run='))") or []
    page.call("Network.emulateNetworkConditions", **ONLINE)
    report(bool(started) and exit_code == "0" and len(runs) == 1, "offline after one visit: the game starts and plays a level",
           f"exit code {exit_code}; " + " | ".join(runs))
    report(bool(awake), "the screen is kept awake while a level runs")


def newer_build(site):
    """Turns a copy of a site into the next build: a page script changed (so renamed), the page and
    the service worker naming the new file and a new build id."""
    page_path, worker_path = os.path.join(site, "index.html"), os.path.join(site, "sw.js")
    page, worker = open(page_path).read(), open(worker_path).read()
    old_script = re.search(r"phone\.[0-9a-f]{10}\.js", page).group(0)
    script = open(os.path.join(site, old_script), "rb").read() + b"\n// the next build\n"
    new_script = f"phone.{hashlib.sha256(script).hexdigest()[:10]}.js"
    open(os.path.join(site, new_script), "wb").write(script)
    old_build = re.search(r'var BUILD = "([0-9a-f]+)"', worker).group(1)
    new_build = hashlib.sha256(old_build.encode()).hexdigest()[:12]
    for path, text in ((page_path, page), (worker_path, worker)):
        open(path, "w").write(text.replace(old_script, new_script).replace(old_build, new_build))
    for name in os.listdir(site):
        if name.endswith((".br", ".gz")):
            os.remove(os.path.join(site, name))
    return old_build, new_build, old_script, new_script


def check_update(page, site, report):
    """A visit, then a newer build on the server: the next visit still runs the old build whole
    while the new one is fetched in the background; the start after that runs the new one."""
    copy = tempfile.mkdtemp(prefix="vaulter-check-update-")
    for name in os.listdir(site):
        if os.path.isfile(os.path.join(site, name)):
            shutil.copy(os.path.join(site, name), copy)
    server = serve_site(copy)
    origin = f"http://127.0.0.1:{server.server_port}"
    held = "navigator.serviceWorker.ready.then(r => !!r.active)"
    # Chromium's own look for a newer build came after 3 s here, or after a minute: it is asked
    # again at each poll, as a later start would.
    waiting = "navigator.serviceWorker.getRegistration().then(r => !!r.waiting || r.update().then(() => false, () => false))"
    loaded = "performance.getEntriesByType('resource').map(e => e.name.split('/').pop())"
    try:
        check_web.load(page, origin, "", clear_storage=True)
        page.evaluate(held, await_promise=True)
        old_build, new_build, old_script, new_script = newer_build(copy)
        check_web.started_afresh(page, lambda: page.call("Page.reload"))
        ran_old = page.evaluate(BUILD)
        scripts_old = page.evaluate(loaded)
        fetched = page.wait_for(waiting, 30, poll=1, await_promise=True)
        check_web.started_afresh(page, lambda: page.call("Page.reload"))
        ran_new = page.wait_for(f"{BUILD} === '{new_build}' && typeof Module !== 'undefined' && Module.calledRun", 60)
        scripts_new = page.evaluate(loaded) or []
        caches = page.evaluate("caches.keys()", await_promise=True)
        report(ran_old == old_build and old_script in scripts_old and new_script not in scripts_old and fetched
               and ran_new and new_script in scripts_new and old_script not in scripts_new
               and caches == [f"vaulter-{new_build}"],
               "a new build is fetched in the background and runs whole from the next start",
               f"the visit after the update ran {ran_old} (the old build), the new one was "
               f"{'waiting' if fetched else 'not fetched'}; the next start ran "
               f"{page.evaluate(BUILD)}; caches {caches}")
    finally:
        server.shutdown()
        shutil.rmtree(copy, ignore_errors=True)


def run(page, site, out, report):
    server = serve_site(site)
    origin = f"http://127.0.0.1:{server.server_port}"
    page.call("Browser.grantPermissions", origin=origin, permissions=["wakeLockScreen"])
    phone(page, PORTRAIT)
    try:
        check_loading(page, origin, out, report)
        check_fullscreen(page, report)
        check_installable(page, report)
        check_landscape(page, out, report)
        check_update(page, site, report)
        check_offline(page, origin, server, report)
    finally:
        page.call("Emulation.clearDeviceMetricsOverride")
        server.shutdown()
