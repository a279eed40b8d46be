#!/usr/bin/env python3
"""Writes the program's page from index.html.in: its title and the style inline, with the
panel's size until the program sets its window's (--title, --panel-size: what the page shows
before the program runs, so that the context made ahead has the drawing area's size), the icon as a data: URI, and the script beside it
(--script-src, its module fetched from the start) or inline (--inline-script); for the
served site also the web app manifest's link and the registration of its service worker
(--manifest, --worker, --registration). The Content-Security-Policy allows only these: the
inline style and scripts by their hashes, the WebAssembly module's compilation (no eval),
the module's file or data: URI, pictures from data: URIs, and the manifest, its icons and
the worker from the site itself."""
import argparse
import base64
import hashlib
import html
import os


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii") + "'"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--template", required=True)
    parser.add_argument("--style", required=True)
    parser.add_argument("--icon", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--title", required=True, help="the page's title until the program sets its own")
    parser.add_argument("--panel-size", required=True, help="the panel's outer size until the program sets it, WIDTHxHEIGHT")
    group = parser.add_mutually_exclusive_group(required=True)
    group.add_argument("--script-src", help="the script's file name, beside the page")
    group.add_argument("--inline-script", help="the script to put into the page")
    parser.add_argument("--manifest", help="the web app manifest's file name, beside the page")
    parser.add_argument("--worker", help="the service worker's file name, beside the page")
    parser.add_argument("--registration", help="the script that registers the worker (@WORKER@ its name)")
    options = parser.parse_args()
    offline = (options.manifest, options.worker, options.registration)
    if any(offline) and not (all(offline) and options.script_src):
        parser.error("--manifest, --worker and --registration go together, with --script-src")

    with open(options.template, encoding="utf-8") as f:
        page = f.read()
    with open(options.style, encoding="utf-8") as f:
        style = f.read()
    width, height = (int(number) for number in options.panel_size.split("x"))
    style += "#form { width: %dpx; height: %dpx; }\n" % (width, height)
    page = page.replace("@TITLE@", html.escape(options.title))
    with open(options.icon, "rb") as f:
        icon = "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")

    if options.inline_script:
        with open(options.inline_script, encoding="utf-8") as f:
            script = f.read()
        if "</script" in script.lower():
            raise SystemExit("make_page.py: the script holds </script and cannot be put inline")
        script_tag = "<script>" + script + "</script>"
        preload_tag = ""
        # The module arrives inside the script as a data: URI, which the script reads
        # through fetch(): nothing leaves the page.
        scripts = [digest(script)]
        connect = "data:"
    else:
        script_tag = '<script src="' + options.script_src + '"></script>'
        scripts = ["'self'"]
        connect = "'self'"  # the module is fetched from beside the page
        # The script asks for its module (emscripten's name: the script's, ending .wasm) only
        # once it runs; fetched from the start, the module is there when the script wants it.
        module = os.path.splitext(options.script_src)[0] + ".wasm"
        preload_tag = ('<link rel="preload" href="' + module + '" as="fetch" type="application/wasm" '
                       'crossorigin>\n')
    offline_tags = ""
    offline_policy = ""
    pictures = ["data:"]
    if options.manifest:
        with open(options.registration, encoding="utf-8") as f:
            registration = f.read().replace("@WORKER@", options.worker)
        offline_tags = ('<link rel="manifest" href="' + options.manifest + '">\n<script>' + registration +
                        "</script>\n")
        scripts.append(digest(registration))
        # The browser loads the manifest's icons under the page's img-src.
        pictures.append("'self'")
        offline_policy = "; manifest-src 'self'; worker-src 'self'"
    policy = ("default-src 'none'; script-src " + " ".join(scripts) + " 'wasm-unsafe-eval'; style-src " + digest(style) +
              "; img-src " + " ".join(pictures) + "; connect-src " + connect + offline_policy +
              "; base-uri 'none'; form-action 'none'")

    for key, value in (("@CSP@", policy), ("@ICON@", icon), ("@STYLE@", style), ("@OFFLINE@", offline_tags),
                       ("@PRELOAD@", preload_tag),
                       ("@SCRIPT@", script_tag)):
        page = page.replace(key, value)
    with open(options.output, "w", encoding="utf-8", newline="\n") as f:
        f.write(page)


if __name__ == "__main__":
    main()
