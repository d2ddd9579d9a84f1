#!/usr/bin/env python3
"""Rebuilds assets/ from the sources in this folder.

Each maker is a module with a function `assets()` that maps file names to functions without
arguments. For a PNG the function returns SVG text, for an MP3 the bytes of a WAV file, and for
anything else the file's own bytes.
"""

import argparse
import importlib
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatch
from pathlib import Path

import sound

ART = Path(__file__).resolve().parent
ASSETS = ART.parent / "assets"

MAKERS = ["shapes", "world", "menus", "particles", "sound"]


def make(name, maker):
    target = ASSETS / name
    content = maker()
    if isinstance(content, str):
        content = content.encode()
    match target.suffix:
        case ".png":
            subprocess.run(["rsvg-convert", "--format=png", "--output", target], input=content, check=True)
            # Without row filters flat art is no larger, and decodes in half the time.
            subprocess.run(["optipng", "-quiet", "-force", "-nx", "-f0", "-zc9", "-zm8", "-zs0", target], check=True)
        case ".mp3":
            subprocess.run(["lame", "--quiet", "-V", "4", "-", target], input=content, check=True)
            if name in sound.LOOPS and (faults := sound.seam_faults(target, content)):
                sys.exit(f"assets/{name} does not loop seamlessly: " + "; ".join(faults))
        case _:
            target.write_bytes(content)


def check_shapes():
    shapes = importlib.import_module("shapes")
    if (ASSETS / shapes.FILE_NAME).read_bytes() != shapes.shapes_file():
        sys.exit(f"assets/{shapes.FILE_NAME} differs from its sources: run art/build.py")


def main():
    parser = argparse.ArgumentParser(description="Rebuilds assets/ from the sources in art/.")
    parser.add_argument("patterns", nargs="*", default=["*"], help="only these files, such as 'Level_16*'")
    parser.add_argument("--maker", action="append", choices=MAKERS, help="only this maker's files")
    parser.add_argument("--check-shapes", action="store_true", help="fail if the shapes file is out of date")
    options = parser.parse_args()
    if options.check_shapes:
        return check_shapes()

    wanted = {
        name: maker
        for module in options.maker or MAKERS
        for name, maker in importlib.import_module(module).assets().items()
        if any(fnmatch(name, pattern) for pattern in options.patterns)
    }
    if not wanted:
        sys.exit("no asset has such a name")
    with ThreadPoolExecutor() as pool:
        list(pool.map(make, wanted.keys(), wanted.values()))
    print(f"made {len(wanted)} files")


if __name__ == "__main__":
    main()
