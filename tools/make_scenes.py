#!/usr/bin/env python3
"""Generates the shipped scenes, prefabs, materials and generated settings from tools/islands.json.

    python3 tools/make_scenes.py            write the generated files under content/
    python3 tools/make_scenes.py --check    exit 1 (listing the files) if a committed file differs, is
                                            missing, or is a stale file the tool no longer makes
    python3 tools/make_scenes.py --content DIR   work on another content folder

The test fixtures listed under "fixtures" in islands.json are written the same way into
tests/game/fixtures/ (they use the shipped prefabs, so they stay in step with them).

Scene 0 is the loader; the islands follow in the order of islands.json (build index = position in
content/scenes/build.json). Every repeated thing (ground block, pump, lift, shops, player, camera rig,
UI) is a prefab defined once in a module of tools/scenes/, so a change to it lands in every island.
"""
import argparse
import json
import os
import sys

from scenes import (balance, boosters, character, enemies, gallery, managers, materials, pets, quests,  # noqa: F401
                    ui_island, world)
from scenes.data import DESC, TOOLS
from scenes.doc import prefab_path
from scenes.registry import PREFABS
from scenes.island import scene_island, scene_loader

# Folders whose every file the tool writes; anything else found there is stale.
GENERATED_FOLDERS = ["scenes", "prefabs", "materials", "settings/quests", "settings/enemies", "settings/modules",
                     "settings/pets"]


def generate():
    files = {}
    for name, make in PREFABS.items():
        files[prefab_path(name)] = make().text()
    scenes = ["scenes/loader.json"]
    files["scenes/loader.json"] = scene_loader().text()
    for number, island in enumerate(DESC["islands"], start=1):
        path = "scenes/" + island["scene"] + ".json"
        files[path] = scene_island(number, island, DESC["flags"]).text()
        scenes.append(path)
    files["scenes/build.json"] = json.dumps({"scenes": scenes}, indent=2) + "\n"
    files.update(materials.files())
    files.update(balance.files())
    files.update(enemies.files())
    files.update(quests.files())
    files.update(pets.files())
    # The module gallery: a scene of its own, in no build list, so no island or loader reaches it.
    files[gallery.GALLERY_SCENE] = gallery.scene_gallery().text()
    files.update(gallery.settings_files())
    fixtures = {}
    for island in DESC.get("fixtures", []):
        fixtures[island["scene"] + ".json"] = scene_island(1, island, DESC["flags"]).text()
    return files, fixtures


def stale_files(content, generated, fixture_dir, fixtures):
    found = []
    for folder in GENERATED_FOLDERS:
        full = os.path.join(content, folder)
        if os.path.isdir(full):
            found += [folder + "/" + n for n in os.listdir(full)
                      if os.path.isfile(os.path.join(full, n)) and folder + "/" + n not in generated]
    if os.path.isdir(fixture_dir):
        found += [os.path.join(fixture_dir, n) for n in os.listdir(fixture_dir)
                  if n.endswith(".json") and n not in fixtures]
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=os.path.join(TOOLS, "..", "content"))
    parser.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    args = parser.parse_args()
    content, fixtures = generate()
    fixture_dir = os.path.join(TOOLS, "..", "tests", "game", "fixtures")
    files = {os.path.join(args.content, p): t for p, t in content.items()}
    files.update({os.path.join(fixture_dir, p): t for p, t in fixtures.items()})
    root = os.path.join(TOOLS, "..")
    if args.check:
        differ = []
        for path, text in files.items():
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        differ.append(os.path.relpath(path, root))
            except OSError:
                differ.append(os.path.relpath(path, root))
        stale = stale_files(args.content, content, fixture_dir, fixtures)
        if differ:
            print("out of date (run tools/make_scenes.py): " + ", ".join(differ), file=sys.stderr)
        if stale:
            print("stale, no longer generated (delete them): " + ", ".join(stale), file=sys.stderr)
        return 1 if differ or stale else 0
    for full, text in files.items():
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    for path in stale_files(args.content, content, fixture_dir, fixtures):
        print(f"note: {path} is no longer generated; delete it if nothing else uses it", file=sys.stderr)
    print(f"{len(content)} files in {os.path.normpath(args.content)}, {len(fixtures)} in {os.path.normpath(fixture_dir)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
