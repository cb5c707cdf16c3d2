#!/usr/bin/env python3
"""A static server for the browser build, with the headers a real web server should send: each
file's pre-compressed .br or .gz by the request's Accept-Encoding (with Content-Encoding and
Vary), content-hashed names cached for a year as immutable, every other file revalidated on each
use, and the types browsers insist on (application/wasm for streaming compilation,
application/manifest+json). Python's standard library only.
Usage: serve.py SITE_DIR [--port 8000] [--bind 0.0.0.0]"""
import argparse
import functools
import http.server
import os
import re
import threading

CONTENT_NAMED = re.compile(r"\.[0-9a-f]{10}\.[a-z]+$")
TYPES = {".wasm": "application/wasm", ".data": "application/octet-stream", ".js": "text/javascript",
         ".webmanifest": "application/manifest+json", ".ico": "image/x-icon", ".html": "text/html; charset=utf-8"}
# Most preferred first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    """The codings an Accept-Encoding header allows (q=0 refuses one)."""
    allowed = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        quality = re.search(r"q=([0-9.]+)", params)
        if name and not (quality and float(quality.group(1)) == 0):
            allowed.add(name.strip().lower())
    return allowed


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def log_message(self, *args):
        if self.server.verbose:
            super().log_message(*args)

    def send_head(self):
        url_path = self.path.split("?", 1)[0].split("#", 1)[0]
        if url_path.endswith("/"):
            url_path += "index.html"
        path = self.translate_path(url_path)
        self.content_encoding = None
        self.compressible = False
        self.etag = None
        # The build's own workings (build-web/.deps, .game) are not part of the site.
        if any(part.startswith(".") for part in url_path.split("/")):
            self.send_error(404, "File not found")
            return None
        if not os.path.isfile(path):
            return super().send_head()
        self.compressible = any(os.path.isfile(path + suffix) for _, suffix in ENCODINGS)
        allowed = accepted_encodings(self.headers.get("Accept-Encoding"))
        coding = next(((c, s) for c, s in ENCODINGS if c in allowed and os.path.isfile(path + s)), None)
        if coding:
            self.content_encoding, suffix = coding
            self.original_path = path
            self.path = url_path + suffix
            path += suffix
        # Only the tag decides what is unchanged: Last-Modified has whole seconds, so a build
        # written within the second of a fetch would pass for the old one.
        del self.headers["If-Modified-Since"]
        stat = os.stat(path)
        self.etag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}"'
        if self.etag in (tag.strip() for tag in self.headers.get("If-None-Match", "").split(",")):
            self.send_response(304)
            self.end_headers()
            return None
        return super().send_head()

    def list_directory(self, path):
        self.send_error(404, "No listing here")
        return None

    def guess_type(self, path):
        # The compressed file has the type of what it holds.
        return super().guess_type(self.original_path if self.content_encoding else path)

    def end_headers(self):
        name = os.path.basename(self.path.split("?", 1)[0])
        name = re.sub(r"\.(br|gz)$", "", name) if self.content_encoding else name
        if CONTENT_NAMED.search(name):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")
        if self.compressible:
            self.send_header("Vary", "Accept-Encoding")
        if self.content_encoding:
            self.send_header("Content-Encoding", self.content_encoding)
        if self.etag:
            self.send_header("ETag", self.etag)
        super().end_headers()


def make_server(site, bind, port, verbose):
    server = http.server.ThreadingHTTPServer((bind, port), functools.partial(SiteHandler, directory=site))
    server.verbose = verbose
    return server


def start(site, bind="127.0.0.1", port=0):
    """Serves site on a thread, quietly; returns the server (server_port, shutdown())."""
    server = make_server(site, bind, port, verbose=False)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    parser = argparse.ArgumentParser(description="Serves the browser build for local play.")
    parser.add_argument("site", help="the built site, e.g. build-web")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--bind", default="0.0.0.0", help="address to listen on (default: every one)")
    args = parser.parse_args()
    server = make_server(args.site, args.bind, args.port, verbose=True)
    print(f"serve: {os.path.abspath(args.site)} on http://{args.bind}:{args.port}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
