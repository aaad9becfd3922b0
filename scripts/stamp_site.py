#!/usr/bin/python3
"""Stamps a built site with its version.

    stamp_site.py SITE

Every style sheet, script and font the page names gets its content's hash as
a query (style.css?v=...), in index.html and in style.css: a browser that
keeps such files in memory across loads (Firefox does) then never shows an
old one beside a new module. SITE/sw.js is the unstamped app/web/sw.js: its
two markers become the list of every file of the site and a hash of all their
contents, so any change to the site gives the worker a new cache and the
browser a new worker. Stamping a stamped site again updates the hashes.
"""

import hashlib
import json
import pathlib
import re
import sys

VERSIONED = (".css", ".js", ".woff2")


def content_hash(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()[:12]


def version_references(page, pattern):
    """Appends ?v=HASH to each reference in page to a file beside it."""
    text = page.read_text(encoding="utf-8")

    def versioned(match):
        name = match.group("name")
        target = page.parent / name
        if not name.endswith(VERSIONED) or not target.is_file():
            return match.group(0)
        return match.group("before") + name + "?v=" + content_hash(target) + match.group("after")

    page.write_text(re.sub(pattern, versioned, text), encoding="utf-8")


def stamp(site):
    # The fonts first: style.css's hash covers their names.
    version_references(site / "style.css",
                       r'(?P<before>url\(")(?P<name>[^"?]+)(?:\?v=[0-9a-f]+)?(?P<after>"\))')
    version_references(site / "index.html",
                       r'(?P<before>(?:href|src)=")(?P<name>[^"?:]+)(?:\?v=[0-9a-f]+)?(?P<after>")')

    worker = site / "sw.js"
    files = sorted(p.relative_to(site).as_posix()
                   for p in site.rglob("*") if p.is_file() and p != worker)
    digest = hashlib.sha256()
    for name in files + ["sw.js"]:
        data = (site / name).read_bytes()
        digest.update(f"{name}\0{len(data)}\0".encode())
        digest.update(data)
    text = worker.read_text(encoding="utf-8")
    for marker in ("'__ZAHYOU_VERSION__'", "['__ZAHYOU_FILES__']"):
        if text.count(marker) != 1:
            sys.exit(f"stamp_site.py: {marker} not found once in {worker}")
    text = text.replace("'__ZAHYOU_VERSION__'", json.dumps(digest.hexdigest()[:16]))
    text = text.replace("['__ZAHYOU_FILES__']", json.dumps(["./"] + files, ensure_ascii=False))
    worker.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: stamp_site.py SITE")
    stamp(pathlib.Path(sys.argv[1]))
