#!/usr/bin/env python3
"""Writes the site's web app manifest, which lets a browser install the page as an app: its
name from the main window's caption (the short name is the caption's part before " - ", short
enough for a home screen), Portuguese, the program's icons, a window of its own, and the
page's own colours read from page.css (--caption for the theme, --desk for the background)."""
import argparse
import json
import re


def css_colour(style, name):
    found = re.search(r"--" + name + r":\s*(#[0-9a-fA-F]{3,8})\s*;", style)
    if not found:
        raise SystemExit("make_manifest.py: the style sets no colour --" + name)
    return found.group(1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--caption", required=True, help="the main window's caption")
    parser.add_argument("--style", required=True, help="page.css, whose colours the manifest takes")
    parser.add_argument("--icon", action="append", required=True, metavar="SIZE=FILE",
                        help="a square PNG icon of SIZE pixels, beside the manifest; once per size")
    parser.add_argument("--output", required=True)
    options = parser.parse_args()

    with open(options.style, encoding="utf-8") as f:
        style = f.read()
    icons = []
    for icon in options.icon:
        size, _, name = icon.partition("=")
        size = str(int(size))
        icons.append({"src": name, "sizes": size + "x" + size, "type": "image/png", "purpose": "any"})
    manifest = {
        "name": options.caption,
        "short_name": options.caption.split(" - ")[0],
        "lang": "pt",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "theme_color": css_colour(style, "caption"),
        "background_color": css_colour(style, "desk"),
        "icons": icons,
    }
    with open(options.output, "w", encoding="utf-8", newline="\n") as f:
        json.dump(manifest, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
