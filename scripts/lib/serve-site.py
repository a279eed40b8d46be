#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 as a production server would serve the site: text and the
module compressed with gzip for clients that accept it, every response with
Cache-Control: no-cache and its validators (ETag, Last-Modified), so that a load the
service worker does not answer asks again and never pairs an old script with a new module,
and a conditional request for an unchanged file answered 304.
  serve-site.py FOLDER [PORT]     prints "Serving HTTP on 127.0.0.1 port N (http://127.0.0.1:N/) ..."
"""
import email.utils
import functools
import gzip
import hashlib
import http.server
import os
import sys

# Compressed: what is text or the module; pictures are compressed already.
COMPRESSED = {".html", ".js", ".wasm", ".css", ".json", ".webmanifest", ".svg", ".txt"}
TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json", ".js": "text/javascript"}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # connections kept, as a browser expects of a server
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    cache = {}  # path -> (mtime, size, body, gzipped body, etag)

    def log_message(self, *args):
        pass

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            index = os.path.join(path, "index.html")
            if not self.path.split("?")[0].endswith("/") or not os.path.isfile(index):
                return super().send_head()
            path = index
        try:
            stat = os.stat(path)
        except OSError:
            self.send_error(404, "File not found")
            return None
        entry = self.cache.get(path)
        if not entry or entry[0] != stat.st_mtime_ns or entry[1] != stat.st_size:
            with open(path, "rb") as f:
                body = f.read()
            packed = gzip.compress(body, 9, mtime=0) if os.path.splitext(path)[1] in COMPRESSED else None
            entry = (stat.st_mtime_ns, stat.st_size, body, packed, hashlib.sha256(body).hexdigest()[:20])
            self.cache[path] = entry
        _, _, body, packed, digest = entry
        zipped = packed is not None and "gzip" in self.headers.get("Accept-Encoding", "")
        etag = '"' + digest + ("-gz" if zipped else "") + '"'
        modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
        unchanged = etag in [tag.strip() for tag in self.headers.get("If-None-Match", "").split(",")]
        self.send_response(304 if unchanged else 200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", modified)
        if packed is not None:
            self.send_header("Vary", "Accept-Encoding")
        if unchanged:
            self.end_headers()
            return None
        content = packed if zipped else body
        if zipped:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(content)))
        self.end_headers()
        self.body = content
        return self

    # send_head returns this handler as the "file" to copy.
    def read(self, *_):
        body, self.body = self.body, b""
        return body

    def close(self):
        pass

    def copyfile(self, source, outputfile):
        outputfile.write(source.read())


def main():
    if len(sys.argv) < 2:
        raise SystemExit("usage: serve-site.py FOLDER [PORT]")
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    handler = functools.partial(SiteHandler, directory=sys.argv[1])
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        port = server.server_address[1]
        print(f"Serving HTTP on 127.0.0.1 port {port} (http://127.0.0.1:{port}/) ...", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
