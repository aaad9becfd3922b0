#!/usr/bin/python3
"""Writes the web edition's fonts: OUT/fonts/*.woff2 and OUT/fonts/LICENSE.txt.

Each of the three IPA fonts the window's layout maps to is cut down to the
characters the page can show (every non-ASCII character in the sources that
hold the visible texts, and in the page's own files) plus printable ASCII and
its full-width forms, for what may be typed into the edits. The same input
gives the same bytes.

The IPA Font License treats a cut-down font as a derived program: it may not
carry the original's name (font or file), must be licensed under the same
terms, and must come with a way back to the original. So the fonts are renamed
inside and on disk, and LICENSE.txt says which original each one came from.
The CSS family names the page uses are its own choice (app/web/style.css).

Run with Debian's Python (fontTools, brotli): /usr/bin/python3 scripts/web_fonts.py OUT
"""

import argparse
import pathlib
import re
import sys
import unicodedata

from fontTools import subset

ROOT = pathlib.Path(__file__).resolve().parent.parent

GOTHIC_DIR = pathlib.Path("/usr/share/fonts/opentype/ipafont-gothic")
MINCHO_DIR = pathlib.Path("/usr/share/fonts/opentype/ipafont-mincho")

# (output file, new family name, new PostScript name, source font, the
# sources whose texts it shows: None for every text source below). The family
# the page knows each one by is in style.css. The mincho face is the button
# bar's alone (its hint and its buttons, all written in the layout table), so
# it holds only the characters of the layout: the page loads some 50 KB less.
FONTS = [
    ("zahyou-pgothic.woff2", "Zahyou P Gothic", "ZahyouPGothic", GOTHIC_DIR / "ipagp.ttf", None),
    ("zahyou-pmincho.woff2", "Zahyou P Mincho", "ZahyouPMincho", MINCHO_DIR / "ipamp.ttf",
     ["window/form_zahyou_layout.cpp"]),
    ("zahyou-gothic.woff2", "Zahyou Gothic", "ZahyouGothic", GOTHIC_DIR / "ipag.ttf", None),
]

COPYRIGHT_FILES = [
    pathlib.Path("/usr/share/doc/fonts-ipafont-gothic/copyright"),
    pathlib.Path("/usr/share/doc/fonts-ipafont-mincho/copyright"),
]

# Where the texts the user sees live. Everything non-ASCII in these files is
# taken: that over-collects a little (comments) but never misses a caption.
TEXT_SOURCES = [
    ("window", "*.cpp"),
    ("window", "*.h"),
    # The values panel's lines and their readings.
    ("algebra", "*.cpp"),
    ("algebra", "*.h"),
    ("platform/components", "*.cpp"),
    ("platform/components", "*.h"),
    ("platform/web", "**/*.cpp"),
    ("platform/web", "**/*.h"),
    ("platform/web", "**/*.js"),
    ("platform/core", "errors.h"),
    ("qr", "*.cpp"),
    ("platform/core", "file_write_error.cpp"),
    ("app", "*.cpp"),
    ("app/web", "*.html"),
    ("app/web", "*.js"),
]

# Texts only screen readers get, never drawn: the plane told in words.
NOT_SHOWN = {"window/graph_description.cpp", "window/graph_description.h",
             "window/graph_facts.cpp", "window/graph_facts.h"}
ESCAPE = re.compile(r"\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})")


def source_files(root):
    files = set()
    for folder, pattern in TEXT_SOURCES:
        base = root / folder
        if base.is_dir():
            files.update(p for p in base.glob(pattern)
                         if p.is_file() and p.relative_to(root).as_posix() not in NOT_SHOWN)
    return sorted(files)


def shown_characters(root, only=None):
    chars = set(range(0x20, 0x7F))          # printable ASCII for the edits
    if only is None:                        # a face the edits use:
        chars.update(range(0xFF01, 0xFF5F))  # ASCII's full-width forms, as an IME types them
    chars.add(0x3000)                       # the ideographic space the captions pad with
    for path in (source_files(root) if only is None else [root / name for name in only]):
        text = path.read_text(encoding="utf-8")
        chars.update(ord(c) for c in text if ord(c) > 0x7F)
        # C++ writes some characters as escapes ("\u3000").
        for m in ESCAPE.finditer(text):
            chars.add(int(m.group(1) or m.group(2), 16))
    # Nothing invisible or unassigned: a BOM or a control character needs no glyph.
    return sorted(c for c in chars
                  if not unicodedata.category(chr(c)).startswith("C"))


def rename(font, family, postscript):
    name = font["name"]
    version = name.getDebugName(5) or ""
    for record in list(name.names):
        if record.nameID in (1, 4, 16, 18, 21):
            record.string = family
        elif record.nameID == 3:
            record.string = f"{postscript} {version}".strip()
        elif record.nameID == 6:
            record.string = postscript
        elif record.nameID == 17:
            record.string = "Regular"


def make_font(source, target, family, postscript, chars):
    options = subset.Options()
    options.flavor = "woff2"
    # Copyright, names, version, licence and its URL; English records only.
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    # The page writes horizontally only.
    options.drop_tables += ["vhea", "vmtx"]
    # Keep the original timestamp so the output depends on the input alone.
    options.recalc_timestamp = False
    font = subset.load_font(str(source), options, dontLoadGlyphNames=True)
    original = font["name"].getDebugName(4) or source.name
    version = font["name"].getDebugName(5) or ""
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=chars)
    subsetter.subset(font)
    rename(font, family, postscript)
    subset.save_font(font, str(target), options)
    font.close()
    return original, version


def licence_text(path):
    """The IPA licence's text from a Debian copyright file, unfolded.

    The text is the indented body under a "License: IPA-1" line; the same
    line in a Files paragraph has no body and is passed over."""
    lines = path.read_text(encoding="utf-8").splitlines()
    out, inside = [], False
    for line in lines:
        if line.startswith("License: IPA"):
            inside = True
            continue
        if inside:
            if not line.startswith(" "):
                if out:
                    break
                inside = False
                continue
            body = line[1:]
            out.append("" if body.strip() == "." else body)
    if not out:
        return path.read_text(encoding="utf-8")
    return "\n".join(out).rstrip() + "\n"


def write_licence(target, made):
    header = [
        "このフォルダのフォントについて / About the fonts in this folder",
        "",
        "このフォルダのフォントは、IPAフォントから、このページが表示する文字だけを",
        "取り出して WOFF2 形式にした派生プログラムです。IPAフォントライセンスv1.0",
        "（下記）に従って再配布します。元のフォントの名前は使わず、名前を変えてあります。",
        "",
        "The fonts in this folder are derived programs of the IPA Fonts: each holds",
        "only the characters this page shows, in WOFF2 form. They are redistributed",
        "under the IPA Font License Agreement v1.0 (below) and renamed, as it asks.",
        "",
    ]
    for out_name, family, source, original, version in made:
        header.append(f"  {out_name}  ({family})")
        header.append(f"      <- {original} {version}, {source}")
    header += [
        "",
        "元のフォントに戻すには / To replace them with the original fonts:",
        "Debian のパッケージ fonts-ipafont-gothic と fonts-ipafont-mincho が元の",
        "フォント（上の .ttf）を収めています。style.css の @font-face の src を",
        "それらのファイルに書き換えてください。",
        "The Debian packages fonts-ipafont-gothic and fonts-ipafont-mincho hold the",
        "original fonts (the .ttf files above); point the src of each @font-face",
        "rule in style.css at them. The fonts were made by scripts/web_fonts.py in",
        "the program's source.",
        "",
        "Copyright(c) Information-technology Promotion Agency, Japan (IPA), 2003-2011.",
        "Copyright 2020-2021 Japanese Character Information Technology Promotion",
        "Council (CITPC).",
        "",
        "=" * 72,
        "",
    ]
    texts = []
    for path in COPYRIGHT_FILES:
        if path.is_file():
            text = licence_text(path)
            if text not in texts:
                texts.append(text)
    if not texts:
        sys.exit("web_fonts.py: no IPA licence text found (fonts-ipafont-* not installed?)")
    # A BOM: served as text/plain without a charset, it still reads as UTF-8.
    target.write_text("\n".join(header) + "\n\n".join(texts), encoding="utf-8-sig")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=pathlib.Path, help="the site folder; fonts/ is written inside it")
    parser.add_argument("--root", type=pathlib.Path, default=ROOT, help="the source tree")
    parser.add_argument("--list", action="store_true", help="also print the characters kept")
    args = parser.parse_args()

    chars = shown_characters(args.root)
    if args.list:
        print("".join(chr(c) for c in chars))
    fonts_dir = args.out / "fonts"
    fonts_dir.mkdir(parents=True, exist_ok=True)
    made = []
    for out_name, family, postscript, source, only in FONTS:
        if not source.is_file():
            sys.exit(f"web_fonts.py: {source} missing (install fonts-ipafont-gothic, fonts-ipafont-mincho)")
        face_chars = chars if only is None else shown_characters(args.root, only)
        original, version = make_font(source, fonts_dir / out_name, family, postscript, face_chars)
        made.append((out_name, family, source, original, version))
    write_licence(fonts_dir / "LICENSE.txt", made)
    print(f"fonts: {len(chars)} characters, "
          + ", ".join(f"{n} {(fonts_dir / n).stat().st_size} B" for n, *_ in made))


if __name__ == "__main__":
    main()
