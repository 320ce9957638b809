"""The scenes: the loader and the islands, each island placed from its short description."""
from types import SimpleNamespace

from . import boosters, pets
from .data import TUNING
from .doc import (CELL_WIDTH, FIRST_CELL_X, FLOOR_HEIGHT, SHAFT_X, Doc, asset, component, look, material_path,
                  prefab_path, ref)
from .registry import find_path
from .movers import BAY_END_X, MOVER_X
from .world import TOWER_LOOKS

LIGHTS = TUNING["lights"]
BASE_GROUND = TUNING["baseGround"]
GEMS_BY_DEPTH = TUNING["gemsByDepth"]


def scene_loader():
    d = Doc()
    ui = d.prefab(prefab_path("ui_loader"), "LoaderUI")
    d.obj("LoaderCamera", position=[0, 0, -10], components=[
        d.comp("Camera", {"clearFlags": 2, "backgroundColor": [0.08, 0.1, 0.16, 1]}),
    ])
    d.obj("Loader", components=[
        d.comp("ABSettingForScreen"),
        d.comp("CrossPromoManager"),
        d.comp("AsyncLevelLoader", {
            "text": ref(ui, find_path("ui_loader", "Background/ProgressText")),
            "progress": ref(ui, find_path("ui_loader", "Background/ProgressBack/Progress")),
            "all": ref(ui),
        }),
    ])
    return d


def parse_floor(row, floor_index, line):
    cells = []
    pumps = 0
    for column, ch in enumerate(row):
        if ch == "#":
            cells.append(("ground", column, None, None))
        elif ch in "abc":
            cells.append(("pump", column, pumps, "abc".index(ch)))
            pumps += 1
        else:
            raise SystemExit(f"{line}: floor {floor_index + 1}: unknown cell '{ch}'")
    if pumps > 4:
        raise SystemExit(f"{line}: floor {floor_index + 1}: more pumps than the oil table has holes")
    return cells


def place_managers(d, isl):
    d.prefab(prefab_path("managers"), "Managers", overrides=[{"component": "ABSettings", "fields": isl.flags}])
    d.obj("Sun", position=[0, 20, 0], rotation=[50, -30, 0], components=[
        d.comp("Light", {"type": 1, "color": isl.light["color"], "intensity": isl.light["intensity"]}),
    ])
    isl.ui = d.prefab(prefab_path("ui_island"), "UI")
    rig = d.prefab(prefab_path("camera_rig"), "CameraRig", position=[0, 0, -3])
    isl.player = d.prefab(prefab_path("player"), "Player", position=[-4, 0, -3])
    d.override(rig, "CameraFollow", {"target": ref(isl.player)})
    d.override(rig, "Camera", {"clearFlags": 2, "backgroundColor": isl.light["sky"]})


def place_base(d, isl):
    """The base on the surface: the island top, the sea, the shops, the tower and the dock."""
    isl.base = base = d.obj("Base")
    d.obj("Island", base, position=[0, -0.5, 0], scale=[30, 1, 20], components=[
        d.comp("BoxCollider", {"size": [1, 1, 1]}), *look(d, "Cube", BASE_GROUND[isl.desc["base"]]),
    ])
    d.obj("Sea", position=[0, -0.4, 0], scale=[20, 1, 20], components=look(d, "Plane", "water"))
    # Invisible shore walls keep the character on the island.
    for name, pos, scale in (("Shore N", [0, 1, 10.25], [30, 2, 0.5]), ("Shore S", [0, 1, -10.25], [30, 2, 0.5]),
                             ("Shore E", [15.25, 1, 0], [0.5, 2, 20]), ("Shore W", [-15.25, 1, 0], [0.5, 2, 20])):
        d.obj(name, base, position=pos, scale=scale, components=[d.comp("BoxCollider", {"size": [1, 1, 1]})])
    side = 1 if isl.number % 2 else -1  # islands mirror their base layout in turn
    isl.oil_shop = d.prefab(prefab_path("oil_shop"), parent=base, position=[-8 * side, 0, 4])
    d.override(isl.oil_shop, "OilShopTrigger", {"stickmanHead": ref(isl.player, find_path("player", "Model/Head"))})
    d.prefab(prefab_path("money"), parent=base, position=[0, 0, 2])
    isl.gem_shop = d.prefab(prefab_path("gem_shop"), parent=base, position=[-4 * side, 0, 6])
    isl.tool_shop = d.prefab(prefab_path("tool_shop"), parent=base, position=[4 * side, 0, 6])
    d.prefab(prefab_path("mine_upgrade"), parent=base, position=[3 * side, 0, 0])
    d.prefab(prefab_path("mine_entrance"), parent=base, position=[SHAFT_X, 0, -2])
    isl.tower = d.prefab(prefab_path("idle_tower"), parent=base, position=[8 * side, 0, 3])
    d.override(isl.ui, "IdleIncomePanel", {"_skins": [ref(isl.tower, find_path("idle_tower", "Looks/" + name))
                                                      for name, *_ in TOWER_LOOKS]},
               path=find_path("ui_island", "Panels/IdleIncomePanel"))
    d.prefab(prefab_path("daily_quests"), "DailyQuests")
    boosters.place(d)
    # Rewarded videos: the joystick lets go while one plays.
    d.obj("Ads", components=[d.comp("AdController", {
        "joystick": ref(isl.ui, find_path("ui_island", "Panels/GamePanel/Joystick"))})])
    isl.dock = d.prefab(prefab_path("dock"), parent=base, position=[0, 0, -9])
    isl.mine_point = d.obj("MineEnterPoint", base, position=[SHAFT_X, 0, 0])


def place_guides(d, isl):
    """The island-complete guide line to the dock, and the first island's guide into the mine."""
    guide = d.obj("GuideLine", active=False, components=[
        d.comp("LineRenderer", {"sharedMaterials": [asset(material_path("guide"))], "widthMultiplier": 0.25,
                                "useWorldSpace": True}),
        d.comp("LevelCompliteLineController", {"endPoint": ref(isl.dock, find_path("dock", "FirstExitPoint")),
                                               "mineEnterPoint": ref(isl.mine_point), "speedMaterial": 1.0}),
    ])
    # The first island's guide: into the mine, then to the sellers and the tool shop (its flag decides).
    isl.tutorial = d.obj("Tutorial", components=[
        d.comp("LineRenderer", {"sharedMaterials": [asset(material_path("guide"))], "widthMultiplier": 0.25,
                                "useWorldSpace": True}),
        d.comp("TutorialController", {"mineEnterPoint": ref(isl.mine_point), "oilShop": ref(isl.oil_shop),
                                      "gemShop": ref(isl.gem_shop), "_upgradeShop": ref(isl.tool_shop),
                                      "speedMaterial": 1.0}),
    ])
    d.obj("LevelComplete", components=[d.comp("LevelComplite", {
        "parentChildrens": ref(isl.dock, find_path("dock", "CompleteMarkers")), "lineRenderer": ref(guide),
        "_tutorialController": ref(isl.tutorial)})])


def place_floor(d, isl, f, row, mine, shaft):
    """One mine floor: its bed, back wall and ends, its ground blocks and pump holes, its lift stop."""
    y = -FLOOR_HEIGHT * (f + 1)
    floor = d.obj(f"Floor {f + 1}", mine, position=[0, y, 0])
    isl.lift_points.append(d.obj(f"Stop {f + 1}", shaft, position=[0, y, 0]))
    # The bed runs from behind the shaft to one cell past the last; a wall closes the floor's back.
    # On an island with a second way down, floor 1 runs west past the shaft to its foot.
    bay = f == 0 and isl.desc.get("mover")
    left, right = BAY_END_X if bay else SHAFT_X - CELL_WIDTH, FIRST_CELL_X + CELL_WIDTH * len(row)
    d.obj("Bed", floor, position=[(left + right) / 2, -0.5, 0], scale=[right - left, 1, 4],
          components=[d.comp("BoxCollider", {"size": [1, 1, 1]}), *look(d, "Cube", "rock")])
    d.obj("Wall", floor, position=[(left + right) / 2, FLOOR_HEIGHT / 2 - 0.5, 1.6],
          scale=[right - left, FLOOR_HEIGHT, 0.2], components=look(d, "Cube", "rock"))
    for end, x in (("Left", left), ("Right", right)):
        d.obj(f"End {end}", floor, position=[x, FLOOR_HEIGHT / 2 - 0.5, 0], scale=[0.2, FLOOR_HEIGHT, 4],
              components=[d.comp("BoxCollider", {"size": [1, 1, 1]}), *look(d, "Cube", "rock")])
    grounds, pumps = [], []
    for kind, column, hole, oil in parse_floor(row, f, isl.name):
        x = FIRST_CELL_X + CELL_WIDTH * column
        pos = [x, FLOOR_HEIGHT / 2 - 0.5, 0]
        if kind == "ground":
            grounds.append(ref(d.prefab(prefab_path("ground_block"), f"Ground {column + 1}", floor, pos, [
                {"component": "RandomizeGemsSpawn",
                 "fields": {"floorNumber": f + 1, "IndexMaterial": isl.desc["ground"][f],
                            "gemsOnGround": GEMS_BY_DEPTH[min(f, len(GEMS_BY_DEPTH) - 1)]}}])))
        else:
            pumps.append(ref(d.prefab(prefab_path("oil_pump"), f"Pump {hole + 1}", floor, pos, [
                {"path": "Trigger", "component": "OilPumpTrigger",
                 "fields": {"HoleIndex": hole, "IndexOil": oil, "floorNumber": f + 1}}]),
                find_path("oil_pump", "Trigger")))
    isl.part_of_floor.append({"Ground": grounds, "Pumps": pumps})


def place_mine(d, isl):
    """The mine below the base: the shaft lift with a stop per floor, and the floors."""
    mine = d.obj("Mine")
    isl.lift = d.prefab(prefab_path("lift"), "Lift", position=[SHAFT_X, 0, 0])
    shaft = d.obj("Shaft", mine, position=[SHAFT_X, 0, 0])
    isl.lift_points = [d.obj("Stop Base", shaft, position=[0, 0, 0])]
    isl.part_of_floor = []
    for f, row in enumerate(isl.desc["floors"]):
        place_floor(d, isl, f, row, mine, shaft)
    # A second way between the base and floor 1 where the island has one: a staircase or a cabin lift.
    mover = isl.desc.get("mover")
    if mover:
        d.prefab(prefab_path({"stairs": "stairs_up", "cabin": "cabin_lift"}[mover]), parent=mine,
                 position=[MOVER_X, -FLOOR_HEIGHT, 0])
    d.find(isl.lift)["overrides"] = [{"component": "LiftController",
                                      "fields": {"floorPoint": [ref(p) for p in isl.lift_points]}}]
    fields = component(d, isl.tutorial, "TutorialController")["fields"]
    fields["_startMine"] = ref(isl.lift)
    fields["oils"] = isl.part_of_floor[0]["Pumps"] if isl.part_of_floor else []


def place_level(d, isl):
    """The island model, its spawner and the game controller, with the chests, enemies and secret floors."""
    level = d.new_id()
    spawner = d.new_id()
    d.objects.append({"id": level, "name": "Level", "components": [
        {"type": "LevelController", "id": d.new_id(), "fields": {
            "PartOfFloor": isl.part_of_floor,
            "IdleIncomeBase": ref(isl.tower),
            "lifts": [ref(isl.lift)],
            "TankIncome": ref(isl.tower, find_path("idle_tower", "TankFrame")),
            "islandNumber": ref(isl.ui, find_path("ui_island", "Panels/GamePanel/IslandNumber")),
            "textOnPlate": "Island",
            "CountFloor": len(isl.desc["floors"]),
        }},
        {"type": "LevelSpawner", "id": spawner, "fields": {"currentLevel": ref(level)}},
        {"type": "GameController", "id": d.new_id(), "fields": {"spawner": ref(spawner)}},
        {"type": "ChestSpawner", "id": d.new_id()},
        {"type": "Factories", "id": d.new_id(), "fields": {"_factoryEnemies": asset("settings/enemies/factory.json")}},
        {"type": "SecretFloorRandomize", "id": d.new_id()},
    ]})


def scene_island(number, island, shared_flags):
    if len(island["ground"]) != len(island["floors"]):
        raise SystemExit(f"{island['scene']}: 'ground' needs one material per floor")
    flags = dict(shared_flags)
    flags.update(island.get("flags", {}))
    # What the placing steps hand each other: the island's description and the ids of what they placed.
    isl = SimpleNamespace(number=number, desc=island, name=island["scene"], flags=flags,
                          light=LIGHTS[island["base"]])
    d = Doc()
    place_managers(d, isl)
    place_base(d, isl)
    place_guides(d, isl)
    place_mine(d, isl)
    place_level(d, isl)
    pets.place(d, isl)
    return d
