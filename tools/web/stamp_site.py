#!/usr/bin/env python3
"""Gives a built site (tools/build-web.sh) its build id: the game's files and the page's scripts
get content-hashed names (so a browser's cache can keep them for good and never pairs files of two
builds), the page learns the game files' names and sizes (for its loading bar), and the service
worker learns the build's id and every file it must hold offline. Usage: stamp_site.py SITE_DIR"""
import hashlib
import json
import os
import re
import sys

# Role of each game file, for the page's loader.
GAME_FILES = {"vaulter.js": "js", "vaulter.wasm": "wasm", "vaulter.data": "data"}
PAGE_SCRIPTS = ["lifecycle.js", "tab-owner.js", "loader.js", "offline.js", "phone.js", "recordings.js"]
CONTENT_NAMED = re.compile(r"\.[0-9a-f]{10}\.[a-z]+$")
NOT_HELD = re.compile(r"(^sw\.js|\.br|\.gz)$")


def digest(data):
    return hashlib.sha256(data).hexdigest()


def content_name(site, name):
    """Renames SITE/name to its content-hashed name and returns that name."""
    path = os.path.join(site, name)
    stem, extension = os.path.splitext(name)
    with open(path, "rb") as f:
        hashed = f"{stem}.{digest(f.read())[:10]}{extension}"
    os.replace(path, os.path.join(site, hashed))
    return hashed


def main():
    site = sys.argv[1]
    for old in os.listdir(site):
        if CONTENT_NAMED.search(re.sub(r"\.(br|gz)$", "", old)):
            os.remove(os.path.join(site, old))

    renamed = {name: content_name(site, name) for name in [*GAME_FILES, *PAGE_SCRIPTS]}
    files = [{"role": role, "name": renamed[name], "size": os.path.getsize(os.path.join(site, renamed[name]))}
             for name, role in GAME_FILES.items()]
    page_path = os.path.join(site, "index.html")
    with open(page_path) as f:
        page = f.read()
    page = page.replace('"@FILES@"', json.dumps(files))
    for name in PAGE_SCRIPTS:
        page = page.replace(f'src="{name}"', f'src="{renamed[name]}"')

    held = sorted(name for name in os.listdir(site)
                  if os.path.isfile(os.path.join(site, name)) and not NOT_HELD.search(name))
    build = hashlib.sha256()
    for name in held:
        with open(os.path.join(site, name), "rb") as f:
            build.update(name.encode() + b"\0" + (page.encode() if name == "index.html" else f.read()))
    build_id = build.hexdigest()[:12]

    with open(page_path, "w") as f:
        f.write(page.replace("@BUILD@", build_id))
    worker_path = os.path.join(site, "sw.js")
    with open(worker_path) as f:
        worker = f.read()
    with open(worker_path, "w") as f:
        f.write(worker.replace('"@BUILD@"', json.dumps(build_id)).replace('["@FILES@"]', json.dumps(held)))
    print(f"stamp-site: build {build_id}, {len(held)} files held offline")


if __name__ == "__main__":
    main()
