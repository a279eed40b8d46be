#!/usr/bin/env python3
"""Writes the site's service worker from worker.js.in: the files it keeps, and its cache's
name from their contents (SHA-256), so that every build that changes a file is a new
worker and the same files give the same bytes."""
import argparse
import hashlib
import json
import os


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--template", required=True)
    parser.add_argument("--site", required=True, help="the folder of the site's files")
    parser.add_argument("--cache-prefix", required=True, help="the start of the cache's name")
    parser.add_argument("--output", required=True)
    parser.add_argument("files", nargs="+", help="the files the worker keeps, in the site's folder")
    options = parser.parse_args()

    contents = hashlib.sha256()
    for name in options.files:
        with open(os.path.join(options.site, name), "rb") as f:
            data = f.read()
        contents.update(name.encode("utf-8") + b"\0" + str(len(data)).encode("ascii") + b"\0" + data)
    with open(options.template, encoding="utf-8") as f:
        worker = f.read()
    # The page is also asked for by its folder's address (the manifest's start_url).
    kept = ["./"] + options.files
    for key, value in (("@CACHE_PREFIX@", options.cache_prefix), ("@CACHE@", options.cache_prefix + contents.hexdigest()[:16]),
                       ("@FILES@", json.dumps(kept))):
        worker = worker.replace(key, value)
    with open(options.output, "w", encoding="utf-8", newline="\n") as f:
        f.write(worker)


if __name__ == "__main__":
    main()
