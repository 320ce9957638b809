#!/usr/bin/env python3
"""Checks that every source includes only from its own folder or the folders before it.

Order: engine < toolkit < modules < game < economy < progression < shell; the desktop backend
(engine/backend/sdl) only from app, tests and bench. Inherent exceptions are listed, each with its
reason, in tools/layer_exceptions.txt as "file -> included header". Exit code 1 on a new back-include
or on a listed exception that no longer exists.
"""
import pathlib
import re
import sys

ORDER = ["engine", "toolkit", "modules", "game", "economy", "progression", "shell"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def rank(path):
    top = path.split("/", 1)[0]
    return ORDER.index(top) if top in ORDER else None


def back_includes(root):
    found = set()
    for folder in ORDER:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            name = source.relative_to(root).as_posix()
            own = rank(name)
            for header in INCLUDE.findall(source.read_text(encoding="utf-8", errors="replace")):
                target = rank(header)
                sdl = header.startswith("engine/backend/sdl/") and not name.startswith("engine/backend/sdl/")
                if sdl or (target is not None and target > own):
                    found.add((name, header))
    return found


def exceptions(root):
    listed = set()
    for line in (root / "tools" / "layer_exceptions.txt").read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            source, header = (part.strip() for part in line.split("->"))
            listed.add((source, header))
    return listed


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    found = back_includes(root)
    listed = exceptions(root)
    status = 0
    for source, header in sorted(found - listed):
        print(f"{source}: includes {header}, which comes later in the folder order")
        status = 1
    for source, header in sorted(listed - found):
        print(f"tools/layer_exceptions.txt: '{source} -> {header}' is no longer included; drop it")
        status = 1
    if status == 0:
        print(f"layers: ok ({len(found)} includes against the order, all listed)")
    return status


if __name__ == "__main__":
    sys.exit(main())
