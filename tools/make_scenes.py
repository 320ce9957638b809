#!/usr/bin/env python3
"""Generates the shipped scenes and prefabs from tools/islands.json.

    python3 tools/make_scenes.py            write content/scenes/*.json and content/prefabs/*.json
    python3 tools/make_scenes.py --check    exit 1 (listing the files) if a committed file differs
    python3 tools/make_scenes.py --content DIR   work on another content folder

The test fixtures listed under "fixtures" in islands.json are written the same way into
tests/game/fixtures/ (they use the shipped prefabs, so they stay in step with them).

Scene 0 is the loader; the islands follow in the order of islands.json (build index = position in
content/scenes/build.json). Every repeated thing (ground block, pump, lift, shops, player, camera rig,
UI) is a prefab, so a change to it is made once here and lands in every island.
"""
import argparse
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Layout of an island, in metres. The base is the surface around the origin; the mine floors are rows
# of cells below it running out along +x from the lift shaft at x = SHAFT_X.
FLOOR_HEIGHT = 4.0
CELL_WIDTH = 2.0
SHAFT_X = 0.0
FIRST_CELL_X = 2.0
GROUND_LAYER = 8
ENEMY_LAYER = 9
PLAYER_LAYER = 10
SHARD_COLUMNS = 4
SHARD_ROWS = 3
# Gem kinds in the ground by depth (floor 1, 2, ...; the last repeats): kind and percent of shards.
GEMS_BY_DEPTH = [
    [{"Index": 0, "Procent": 15}],
    [{"Index": 0, "Procent": 15}, {"Index": 1, "Procent": 5}],
    [{"Index": 0, "Procent": 10}, {"Index": 1, "Procent": 10}],
    [{"Index": 0, "Procent": 10}, {"Index": 1, "Procent": 10}, {"Index": 2, "Procent": 5}],
    [{"Index": 1, "Procent": 12}, {"Index": 2, "Procent": 8}],
]

LIGHTS = {
    "meadow": {"color": [1.0, 0.96, 0.86, 1], "intensity": 1.1, "sky": [0.53, 0.8, 0.98, 1]},
    "desert": {"color": [1.0, 0.9, 0.72, 1], "intensity": 1.25, "sky": [0.96, 0.84, 0.62, 1]},
    "snow": {"color": [0.9, 0.95, 1.0, 1], "intensity": 1.0, "sky": [0.8, 0.88, 0.95, 1]},
    "night": {"color": [0.55, 0.62, 0.9, 1], "intensity": 0.55, "sky": [0.06, 0.08, 0.2, 1]},
}


# Material files written to content/materials/: colour and texture tiling.
MATERIALS = {
    # Ground by depth (GameSettings.groundShardLevel in this order).
    "ground_0": [0.78, 0.62, 0.42, 1], "ground_1": [0.62, 0.45, 0.3, 1],
    "ground_2": [0.47, 0.33, 0.25, 1], "ground_3": [0.34, 0.25, 0.24, 1],
    # Gem kinds, oil kinds and the pool they fill.
    "gem_0": [0.2, 0.85, 0.4, 1], "gem_1": [0.25, 0.5, 1.0, 1], "gem_2": [0.8, 0.3, 0.95, 1],
    "oil_0": [0.1, 0.1, 0.12, 1], "oil_1": [0.75, 0.5, 0.1, 1], "oil_2": [0.7, 0.15, 0.1, 1],
    "pump": [0.85, 0.25, 0.15, 1], "pump_shadow": [0.85, 0.25, 0.15, 0.35],
    # The base: island tops by theme, sea, shops and the rest.
    "grass": [0.42, 0.72, 0.3, 1], "sand": [0.9, 0.8, 0.55, 1], "snow": [0.93, 0.95, 0.98, 1],
    "night_grass": [0.16, 0.3, 0.2, 1], "water": [0.15, 0.45, 0.78, 1],
    "oil_shop": [0.95, 0.55, 0.1, 1], "gem_shop": [0.2, 0.8, 0.85, 1], "tool_shop": [0.55, 0.58, 0.68, 1],
    "mine_upgrade": [0.95, 0.85, 0.3, 1], "mine_entrance": [0.35, 0.24, 0.16, 1], "idle_tower": [0.7, 0.35, 0.65, 1],
    "dock": [0.55, 0.38, 0.2, 1], "ship": [0.95, 0.95, 0.92, 1], "money": [0.35, 0.75, 0.35, 1],
    # The mine, the lift and the character.
    "rock": [0.3, 0.26, 0.24, 1], "lift": [0.9, 0.78, 0.2, 1],
    "character": [0.96, 0.96, 0.96, 1], "pick": [0.5, 0.5, 0.55, 1],
    # The island-complete flag and guide line.
    "guide": [1.0, 0.85, 0.2, 1],
    # Booster pickups by kind.
    "booster_power": [0.95, 0.35, 0.2, 1], "booster_speed": [0.3, 0.85, 0.95, 1], "booster_double_gem": [0.3, 0.9, 0.45, 1],
    # Enemies by kind.
    "enemy_spider": [0.2, 0.18, 0.22, 1], "enemy_blue": [0.2, 0.4, 0.95, 1], "enemy_red": [0.9, 0.2, 0.15, 1],
}
TILED = {"water": [8, 8], "grass": [6, 4], "sand": [6, 4], "snow": [6, 4], "night_grass": [6, 4], "rock": [4, 1]}
BASE_GROUND = {"meadow": "grass", "desert": "sand", "snow": "snow", "night": "night_grass"}
GROUND_MATERIALS = ["ground_0", "ground_1", "ground_2", "ground_3"]
OIL_MATERIALS = ["oil_0", "oil_1", "oil_2"]
GEM_MATERIALS = ["gem_0", "gem_1", "gem_2"]


def material_path(name):
    return "materials/" + name + ".json"


def material_text(name):
    fields = {"shader": "Standard", "color": MATERIALS[name], "mainTextureScale": TILED.get(name, [1, 1])}
    return json.dumps({"type": "Material", "fields": fields}, indent=2) + "\n"


class Doc:
    """A scene or prefab document under construction; ids are handed out in order."""

    def __init__(self):
        self.objects = []
        self.next_id = 1

    def new_id(self):
        i = self.next_id
        self.next_id += 1
        return i

    def comp(self, type_, fields=None, enabled=None):
        c = {"type": type_, "id": self.new_id()}
        if enabled is not None:
            c["enabled"] = enabled
        if fields:
            c["fields"] = fields
        return c

    def obj(self, name, parent=None, position=None, rotation=None, scale=None, components=(), tag=None,
            layer=None, active=None):
        o = {"id": self.new_id(), "name": name}
        if parent:
            o["parent"] = parent
        if tag:
            o["tag"] = tag
        if layer is not None:
            o["layer"] = layer
        if active is not None:
            o["active"] = active
        if position is not None:
            o["position"] = position
        if rotation is not None:
            o["rotation"] = rotation
        if scale is not None:
            o["scale"] = scale
        if components:
            o["components"] = list(components)
        self.objects.append(o)
        return o["id"]

    def add(self, object_id, *components):
        """Adds components to an object made earlier (for fields that refer to its children)."""
        for o in self.objects:
            if o["id"] == object_id:
                o.setdefault("components", []).extend(components)
                return
        raise KeyError(object_id)

    def override(self, instance_id, component, fields, path=None):
        """Adds a component override to a prefab instance made earlier."""
        o = next(o for o in self.objects if o["id"] == instance_id)
        entry = {"component": component, "fields": fields}
        if path:
            entry["path"] = path
        o.setdefault("overrides", []).append(entry)

    def prefab(self, path, name=None, parent=None, position=None, overrides=None):
        o = {"id": self.new_id(), "prefab": path}
        if name:
            o["name"] = name
        if parent:
            o["parent"] = parent
        if position is not None:
            o["position"] = position
        if overrides:
            o["overrides"] = overrides
        self.objects.append(o)
        return o["id"]

    def text(self):
        # One object per line: short diffs when a description changes.
        lines = ",\n".join("    " + json.dumps(o, separators=(", ", ": ")) for o in self.objects)
        return '{\n  "objects": [\n' + lines + "\n  ]\n}\n"


def look(doc, mesh, material):
    """A built-in mesh drawn with a material from content/materials/."""
    return [doc.comp("MeshFilter", {"sharedMesh": asset("builtin/" + mesh)}),
            doc.comp("MeshRenderer", {"sharedMaterials": [asset(material_path(material))]})]


def shape(doc, name, parent, mesh, material, position, scale, rotation=None):
    """A child that only draws (built-in meshes bring no collider)."""
    return doc.obj(name, parent, position=position, scale=scale, rotation=rotation,
                   components=look(doc, mesh, material))


def ref(i, path=None):
    r = {"ref": i}
    if path:
        r["path"] = path
    return r


def asset(path):
    return {"asset": path}


def rect(anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def ui_obj(doc, name, parent, anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), pos=(0, 0), size=(100, 100),
           extra=(), active=None):
    r = rect(anchor_min, anchor_max, pos, size)
    r = doc.comp(r["type"], r["fields"])
    return doc.obj(name, parent, components=[r, *extra], active=active)


def label(doc, name, parent, text, pos=(0, 0), size=(300, 60), font_size=32, key=None, anchor=(0.5, 0.5)):
    comps = [doc.comp("Text", {"text": text, "fontSize": font_size, "alignment": 4, "raycastTarget": False})]
    if key:
        comps.append(doc.comp("LocalizedText", {"key": key}))
    return ui_obj(doc, name, parent, anchor, anchor, pos, size, comps)


def panel(doc, name, parent, color, active=True, size=(0, 0), full=True):
    anchor_min, anchor_max = ((0, 0), (1, 1)) if full else ((0.5, 0.5), (0.5, 0.5))
    return ui_obj(doc, name, parent, anchor_min, anchor_max, (0, 0), size,
                  [doc.comp("Image", {"color": color})], active=active)


# Clip fields of the sound managers: a count for a list field (files name_0, name_1, ...), None for
# one clip. Files are content/sounds/<field in snake case>.wav (tools/synth_sounds.py makes them).
SOUND_CLIPS = {
    "GameplaySounds": {
        "stickmanStep": 2, "hittingGround": 2, "fallingGround": 2, "hittingChest": None, "hittingBox": None,
        "gettingNewWeapon": None, "idleIncomeOpen": None, "idleIncomeTakeOil": None, "gettingGems": None,
        "installationPump": None, "oilPoolEmpty": None, "chestItemFalling": None, "chestItemTakeUp": None,
        "moneyFalling": None, "moneyTakeUp": None, "gemSelling": None, "oilSelling": None,
    },
    "UISounds": {
        "clickDefaultBuyButton": None, "clickDisableBuyButton": None, "clickOkaySettingsButton": None,
        "clickClosePanel": None, "clickUseTeleport": None, "clickBustersButton": None,
        "clickDisableTeleportOrBusters": None, "levelComplete": None, "clickStartSwim": None,
    },
    "WorldSounds": {
        "idleIncome": None, "environmentBase": 2, "environmentMine": None, "enterTeleportToSecret": None,
        "swimBoard": None, "stairEnter": None, "liftEnter": None, "oilTakeUp": None,
    },
}


def sound_path(field):
    return "sounds/" + re.sub(r"(?<!^)(?=[A-Z])", "_", field).lower() + ".wav"


def sound_fields(manager):
    fields = {}
    for field, count in SOUND_CLIPS[manager].items():
        path = sound_path(field)
        fields[field] = asset(path) if count is None else [asset(path[:-4] + f"_{i}.wav") for i in range(count)]
    return fields


# The daily quests by slot: kind (its number), quest and goal components, goal, gems paid (Medium).
# Descriptions are the strings "quest.<kind in snake case>". The skin quest stays out until skins are
# in the game.
QUESTS = {
    "Simple": [
        ("OilPump", 0, "OilPumpQuest", "OilPumpGoalQuest", 1, 0),
        ("Teleport", 1, "TeleportQuest", "GoalQuest", 1, 0),
        ("NextLevel", 2, "NextLevelQuest", "GoalQuest", 1, 0),
        ("GetDownMine", 3, "GetDownMineQuest", "GoalQuest", 3, 0),
        ("SellOil", 4, "SellOilQuest", "GoalQuest", 50, 0),
    ],
    "Medium": [
        ("UpgradePick", 5, "UpgradePickQuest", "GoalQuest", 1, 2),
        ("UpgradeBalon", 6, "UpgradeBalonQuest", "GoalQuest", 1, 2),
        ("BuyFloor", 7, "BuyFloorQuest", "GoalQuest", 1, 2),
        ("UpgradeBigPump", 9, "UpgradeBigOilPumpQuest", "GoalQuest", 1, 2),
        ("SellGems", 10, "SellGemsQuest", "GoalQuest", 10, 3),
    ],
    "Heavy": [
        ("MineOil", 11, "MineOilQuest", "MineOilGoalQuest", 0, 0),
        ("MineGems", 12, "MineGemsQuest", "MineGemsGoalQuest", 0, 0),
        ("MineAllOil", 13, "MineAllOilQuest", "MineAllOilGoalQuest", 0, 0),
        ("MoveToLastFloor", 14, "MoveToLastFloorQuest", "GoalQuest", 1, 0),
    ],
}
QUEST_TIERS = ["Simple", "Medium", "Heavy"]


def snake(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


def quest_config_path(kind):
    return "settings/quests/" + snake(kind) + ".json"


def quest_key(kind):
    return "quest." + snake(kind)


def quest_config_text(tier, entry):
    kind, number, _, _, goal, reward = entry
    doc = {"type": "DailyQuestConfig", "fields": {
        "_description": quest_key(kind), "_countReward": reward, "_indexGem": 0, "_maxGoal": goal,
        "typeQuest": number}}
    return json.dumps(doc, indent=2) + "\n"


def prefab_daily_quests():
    # The container first: its saver reads the saved flags before the slots draw.
    d = Doc()
    root = d.obj("DailyQuests")
    slots, quests = [], []
    for tier_index, tier in enumerate(QUEST_TIERS):
        slot = d.obj(tier, root)
        candidates = []
        for kind, _, quest_type, goal_type, _, _ in QUESTS[tier]:
            config = asset(quest_config_path(kind))
            goal_fields = {"_dailyQuestConfig": config}
            if goal_type == "MineGemsGoalQuest":
                goal_fields.update({"_minCountGems": 5, "_maxCountGems": 15})
            goal = d.comp(goal_type, goal_fields)
            quest = d.comp(quest_type, {"dailyQuestConfig": config, "goalQuest": ref(goal["id"])})
            d.obj(kind, slot, components=[quest, goal])
            candidates.append(ref(quest["id"]))
        quests.extend(candidates)
        generator = d.comp("GeneratorQuest", {"_dailyQuests": candidates})
        active = d.comp("ActiveQuest", {"_generatorQuest": ref(generator["id"]), "typeActiveDailyQuest": tier_index})
        d.add(slot, generator, active)
        slots.append(ref(active["id"]))
    d.add(root, d.comp("ContainerDailyQuests", {
        "_simpleActiveQuest": slots[0], "_mediumActiveQuest": slots[1], "_heavyActiveQuest": slots[2],
        "_activeQuests": slots}),
        d.comp("TimeUpdaterDailyQuests", {"_updateCooldownTime": 24}),
        d.comp("QuestsSaver", {"_quests": quests}))
    return d


# ---------------------------------------------------------------- prefabs

def prefab_managers():
    d = Doc()
    d.obj("Managers", components=[
        d.comp("GameSettings", {
            "startMoney": 60,
            "startOil": [0, 0, 0],
            "multiplyBalonScale": 0.08,
            "maxScale": 2.0,
            "multiplyCost": 0.1,
            "speedStairs": 1.5,
            "oilValues": [100, 140, 180, 220],
            "multiplyOilValue": 1.0,
            "pauseTick": 0.1,
            "oilSpeedAnimation": 2.0,
            "oilPumpCosts": asset("settings/pump_costs.json"),
            "percentOpenNextLevel": 20,
            "costOpenLevel": asset("settings/leave_costs.json"),
            "liftSpeed": 4.0,
            "oilShop": {"Speed": 1.0, "CostOneUnit": asset("settings/oil_prices.json")},
            "gemShop": {"Speed": 1.0},
            "idleIncome": {"maxSizeTank": 300, "barrierShowDialogWindow": 30,
                           "LevelConfigIncome": asset("settings/idle_income_levels.json")},
            "timeFallingShardOfGround": 1.5,
            "gems": asset("settings/gems.json"),
            "LevelFloorUpgrade": asset("settings/floor_costs.json"),
            "additiveCostFloorOpen": 10,
            "HealthShardGround": asset("settings/ground_health.json"),
            "groundShardLevel": [asset(material_path(m)) for m in GROUND_MATERIALS],
            "LevelBalonUpgrade": asset("settings/tank_upgrade.json"),
            "LevelPickUpgrade": asset("settings/pick_upgrade.json"),
        }),
        d.comp("ABSettings"),
        d.comp("ABManager", {"ABVersions": [asset("settings/cohorts/cohort_a.json"),
                                            asset("settings/cohorts/cohort_b.json"),
                                            asset("settings/cohorts/cohort_control.json")]}),
        d.comp("InventoryController"),
        d.comp("GameSettingsSetter"),
        d.comp("RemoteManager"),
    ])
    d.obj("Sounds", d.objects[0]["id"], components=[d.comp(m, sound_fields(m)) for m in SOUND_CLIPS])
    return d


def prefab_ground_block():
    # A block of shards: SHARD_COLUMNS x SHARD_ROWS small pieces the pick breaks one by one. The block is
    # turned a quarter about y so its depth (local z, the digging direction) runs along the floor (world x);
    # it is one unit thick across the floor, centred on the pick's line.
    d = Doc()
    root = d.obj("GroundBlock", layer=GROUND_LAYER, rotation=[0, 90, 0])
    step_x = CELL_WIDTH / SHARD_COLUMNS
    step_y = (FLOOR_HEIGHT - 1) / SHARD_ROWS
    for row in range(SHARD_ROWS):
        for column in range(SHARD_COLUMNS):
            x = round(-CELL_WIDTH / 2 + step_x * (column + 0.5), 3)
            y = round(-(FLOOR_HEIGHT - 1) / 2 + step_y * (row + 0.5), 3)
            d.obj(f"Shard {row * SHARD_COLUMNS + column + 1}", root, position=[0, y, x], layer=GROUND_LAYER,
                  scale=[1, round(step_y * 0.96, 3), round(step_x * 0.96, 3)],
                  components=[
                      *look(d, "Cube", GROUND_MATERIALS[0]),
                      d.comp("BoxCollider", {"size": [1, 1, 1]}),
                      d.comp("Rigidbody", {"isKinematic": True, "useGravity": False}),
                      d.comp("ShardOfGround"),
                  ])
    d.add(root,
          d.comp("BoxCollider", {"size": [1, FLOOR_HEIGHT - 1, CELL_WIDTH]}),
          d.comp("Rigidbody", {"isKinematic": True, "useGravity": False}),
          d.comp("GroundCluster"),
          d.comp("RandomizeGemsSpawn", {"floorNumber": 1, "IndexMaterial": 0, "gemsOnGround": GEMS_BY_DEPTH[0]}))
    return d


def prefab_oil_pump():
    # The pump volume and its pool are siblings: the pump finds the pool among its parent's children.
    d = Doc()
    hole = d.obj("PumpHole")
    trigger = d.obj("Trigger", hole)
    body = d.obj("Body", trigger, position=[0, -0.5, 0])
    part_shapes = (("Base", "Cube", [1.0, 0.5, 1.0]), ("Tower", "Cylinder", [0.35, 0.3, 0.35]),
                   ("Head", "Cube", [0.8, 0.3, 0.4]))
    parts, renderers = [], []
    for i, (name, mesh, scale) in enumerate(part_shapes):
        comps = look(d, mesh, "pump")
        renderers.append(comps[1]["id"])
        parts.append(d.obj(name, body, position=[0, 0.6 * i, 0], scale=scale, components=comps))
    flow = d.obj("Flow", trigger, position=[0, 0.5, 0])
    d.add(trigger,
          d.comp("BoxCollider", {"isTrigger": True, "size": [CELL_WIDTH, FLOOR_HEIGHT - 1, 3]}),
          d.comp("OilPumpTrigger", {"HoleIndex": 0, "IndexOil": 0, "floorNumber": 1, "parent": ref(body),
                                    "listPartPump": [ref(p) for p in parts], "flowEffect": ref(flow),
                                    "model": [ref(r) for r in renderers],
                                    "shadow": asset(material_path("pump_shadow"))}),
          d.comp("OnPlayerTrigger"))
    d.obj("Pool", hole, position=[0, -1.4, 0], components=[
        d.comp("MeshRenderer", {"sharedMaterials": [asset(material_path(OIL_MATERIALS[0]))]}),
        d.comp("BoxMeshCreator", {"waveHeight": 0.05, "speed": 1.0, "waveLength": 1.0, "randomHeight": 0.02,
                                  "randomSpeed": 0.5}),
    ])
    return d


def prefab_lift():
    # The cabin: a trigger the character steps into; the shaft's stops live outside it (they must not ride).
    d = Doc()
    root = d.obj("Lift", components=[
        d.comp("BoxCollider", {"isTrigger": True, "size": [1.6, 2.0, 1.6], "center": [0, 1.0, 0]}),
        d.comp("Rigidbody", {"isKinematic": True, "useGravity": False}),
        d.comp("LiftController"),
        d.comp("OnPlayerTrigger"),
    ])
    shape(d, "Floor", root, "Cube", "lift", [0, -0.05, 0], [1.8, 0.1, 1.8])
    shape(d, "Roof", root, "Cube", "lift", [0, 2.6, 0], [1.8, 0.1, 1.8])
    for i, (x, z) in enumerate(((-0.85, -0.85), (0.85, -0.85), (-0.85, 0.85), (0.85, 0.85))):
        shape(d, f"Post {i + 1}", root, "Cube", "lift", [x, 1.3, z], [0.1, 2.6, 0.1])
    return d


def prefab_player():
    d = Doc()
    root = d.obj("Player", tag="Player", layer=PLAYER_LAYER)
    model = d.obj("Model", root)
    shape(d, "Body", model, "Capsule", "character", [0, 0.75, 0], [0.5, 0.55, 0.4])
    spine = d.obj("Spine", model, position=[0, 1.3, -0.15])
    # The hand holds the pick the hit sphere follows: in front of the body, low enough for the bottom shards.
    hand = d.obj("Hand", model, position=[0, 0.7, 0.45])
    d.obj("Head", model, position=[0, 1.7, 0], scale=[0.45, 0.45, 0.45], components=look(d, "Sphere", "character"))

    def place(parent, pos, rot):
        return {"parent": ref(parent), "localPosition": pos, "localRotate": rot}

    picks = []
    for level in range(2):
        pick = d.obj(f"Pick {level + 1}", hand, active=level == 0)
        shape(d, "Handle", pick, "Cylinder", "pick", [0, 0.3, 0], [0.06, 0.3, 0.06])
        shape(d, "Head", pick, "Cube", "pick" if level == 0 else "gem_1", [0, 0.6, 0], [0.5, 0.1, 0.1])
        d.add(pick, d.comp("PickController", {
            "pick": ref(pick), "select": 0,
            "handIdle": place(hand, [0, 0, 0], [0, 0, 0]),
            "handAttack": place(hand, [0, 0.1, 0.1], [-30, 0, 0]),
            "spine": place(spine, [0, 0, -0.1], [0, 0, 45]),
        }))
        picks.append(pick)
    detector = d.obj("PickHit", root, position=[0, 0.7, 0.55], components=[
        d.comp("SphereCollider", {"isTrigger": True, "radius": 0.35}),
        d.comp("GroundDetector"),
    ])
    # The pick's second hit sphere: the one that strikes enemies.
    enemy_hit = d.obj("EnemyHit", root, position=[0, 0.7, 0.55], components=[
        d.comp("SphereCollider", {"isTrigger": True, "radius": 0.35}),
        d.comp("EnemyDetector"),
    ])
    d.obj("Balloon", root, position=[0, 2.2, -0.3])
    # The animator sits on the root so its events reach the digging driver and the step sounds.
    d.add(root,
          d.comp("Rigidbody", {"mass": 1, "useGravity": True, "constraints": 112}),
          d.comp("CapsuleCollider", {"radius": 0.35, "height": 1.8, "center": [0, 0.9, 0]}),
          d.comp("PlayerController", {"_gemsDropped": [{"prefab": prefab_path(f"gem_pickup_{i}")}
                                                        for i in range(len(GEM_MATERIALS))]}),
          d.comp("Animator", {"controller": asset("animators/stickman.json")}),
          d.comp("MinerGround", {"pick": ref(detector), "ground": 1 << GROUND_LAYER,
                                 "offset": [0, 0.5, 0.6], "size": [0.8, 1.0, 0.8]}),
          d.comp("AttackerEnemy", {"pick": ref(enemy_hit), "ground": 1 << ENEMY_LAYER,
                                   "offset": [0, 0.5, 0.6], "size": [0.8, 1.0, 0.8]}),
          d.comp("StickmanController"),
          d.comp("StickmanSounds"),
          d.comp("PickVisualController", {"picks": [ref(p) for p in picks]}))
    return d


# Enemies the breaking ground may let out: kind number, speeds, blows to kill, body size.
ENEMIES = {
    "spider": (0, 1.6, 1.4, 2, 0.45),
    "blue": (1, 1.9, 1.2, 3, 0.55),
    "red": (2, 2.2, 1.0, 4, 0.65),
}


def enemy_prefab_name(kind):
    return "enemy_" + kind


def enemy_config_path(kind):
    return "settings/enemies/" + kind + ".json"


def enemy_stats_path(kind):
    # The spawned enemy's own copy of its settings, without the prefab: settings and prefab may not
    # refer to each other.
    return "settings/enemies/" + kind + "_stats.json"


def prefab_enemy(kind):
    _, _, _, _, size = ENEMIES[kind]
    d = Doc()
    root = d.obj("Enemy", layer=ENEMY_LAYER)
    enemy = d.comp("Enemy", {"_config": asset(enemy_stats_path(kind))})
    d.add(root,
          d.comp("Rigidbody", {"isKinematic": True, "useGravity": False}),
          d.comp("SphereCollider", {"isTrigger": True, "radius": size, "center": [0, size, 0]}),
          enemy, d.comp("EnemyMover"), d.comp("EnemyAnimation"),
          d.comp("EnemyStateMachine", {"_enemy": ref(enemy["id"]), "_layerPlayer": 1 << PLAYER_LAYER}))
    model = d.obj("Model", root, components=[d.comp("Animator", {"controller": asset("animators/enemy.json")})])
    d.obj("Body", model, position=[0, size, 0], scale=[2 * size, 1.4 * size, 2 * size], components=[
        d.comp("MeshFilter", {"sharedMesh": asset("builtin/Sphere")}),
        d.comp("SkinnedMeshRenderer", {"sharedMesh": asset("builtin/Sphere"),
                                       "sharedMaterials": [asset(material_path("enemy_" + kind))]}),
    ])
    for side in (-1, 1):
        shape(d, f"Eye {'L' if side < 0 else 'R'}", model, "Sphere", "character",
              [0.35 * size * side, 1.4 * size, 0.8 * size], [0.25 * size, 0.25 * size, 0.1])
    return d


def enemy_config_text(kind, with_prefab=True):
    number, move, attack, health, _ = ENEMIES[kind]
    fields = {"_prefabEnemy": {"prefab": prefab_path(enemy_prefab_name(kind))}} if with_prefab else {}
    fields.update({"_typeEnemy": number, "_moveSpeed": move, "_attackSpeed": attack, "_health": health})
    return json.dumps({"type": "ConfigEnemy", "fields": fields}, indent=2) + "\n"


def enemy_factory_text():
    doc = {"type": "FactoryEnemies", "fields": {
        "_configBeetle": asset(enemy_config_path("spider")), "_configBlue": asset(enemy_config_path("blue")),
        "_configRed": asset(enemy_config_path("red"))}}
    return json.dumps(doc, indent=2) + "\n"


# The three boosters: pickup component, HUD button component, button caption, seconds, effect.
BOOSTERS = [
    ("power", "PowerBonusItem", "PowerBonusUI", "Power"),
    ("speed", "SpeedBonusItem", "SpeedBonusUI", "Speed"),
    ("double_gem", "DoubleGemBonusItem", "DoubleGemBonusUI", "x2 Gems"),
]


def prefab_booster(kind, item):
    d = Doc()
    root = d.obj("Booster", components=[d.comp(item, {"speedRotate": 90})])
    shape(d, "Box", root, "Cube", "booster_" + kind, [0, 0.4, 0], [0.5, 0.5, 0.5])
    return d


def prefab_gem_pickup(index):
    # A gem knocked out of the character: it can be picked up again a moment later.
    d = Doc()
    root = d.obj("GemPickup", components=[d.comp("SphereCollider", {"isTrigger": True, "radius": 0.4}),
                                          d.comp("GemDropped", {"_indexGem": index})])
    shape(d, "Gem", root, "Cube", GEM_MATERIALS[index], [0, 0.2, 0], [0.25, 0.25, 0.25], rotation=[45, 0, 45])
    return d


def prefab_camera_rig():
    # The follow places and aims its own object, so the camera sits on it: an offset child would look
    # from somewhere else (in the mine, from above the island's top) and miss the far clip of the mine view.
    d = Doc()
    rig = d.obj("CameraRig", tag="MainCamera")
    d.add(rig,
          d.comp("Camera", {"fieldOfView": 50, "nearClipPlane": 0.3, "farClipPlane": 200}),
          d.comp("AudioListener"),
          d.comp("CameraFollow", {"offset": [0, 1, 0], "distance": 12, "angleOffset": 24, "_main": ref(rig)}))
    return d


def prefab_base_point(name, size, material):
    d = Doc()
    root = d.obj(name, components=[d.comp("BoxCollider", {"isTrigger": True, "size": size})])
    shape(d, "Pad", root, "Cube", material, [0, 0.02, 0], [size[0], 0.04, size[2]])
    return d


def prefab_oil_shop():
    d = Doc()
    root = d.obj("OilShop")
    shape(d, "Tank", root, "Cylinder", "oil_shop", [0, 1.0, 1.2], [1.6, 1.0, 1.6])
    cap = d.obj("TankCap", root, position=[0, 2.5, 0])
    exit_point = d.obj("ExitPoint", root, position=[0, 2.2, 0])
    d.add(root, d.comp("BoxCollider", {"isTrigger": True, "size": [3, 3, 3]}),
          d.comp("OilShopTrigger", {"exitPoint": ref(exit_point), "tankCap": ref(cap)}), d.comp("OnPlayerTrigger"))
    return d


def prefab_gem_shop():
    d = Doc()
    root = d.obj("GemShop")
    shape(d, "Stall", root, "Cube", "gem_shop", [0, 0.6, 1.4], [2.4, 1.2, 0.8])
    shape(d, "Seller", root, "Capsule", "character", [0, 1.2, 2.0], [0.5, 0.55, 0.4])
    head = d.obj("SellerHead", root, position=[0, 1.7, 1])
    exits = [d.obj(f"Drop {i + 1}", root, position=[-0.6 + 0.6 * i, 1.0, 1.2]) for i in range(3)]
    d.add(root, d.comp("BoxCollider", {"isTrigger": True, "size": [3, 3, 3]}),
          d.comp("GemShopTrigger", {"headSeller": ref(head), "offsetRotate": [0, 180, 0],
                                    "exitPoints": [ref(e) for e in exits]}), d.comp("OnPlayerTrigger"))
    return d


def prefab_money():
    d = Doc()
    root = d.obj("Money")
    bill = d.obj("BillTemplate", root, active=False, scale=[0.4, 0.05, 0.2], components=[
        *look(d, "Cube", "money"),
        d.comp("Rigidbody", {"mass": 0.1}),
        d.comp("BoxCollider", {"size": [1, 1, 1]}),
    ])
    d.add(root, d.comp("MoneySpawner", {"billTemplate": ref(bill), "forceVeticalJump": 3, "minForce": 1,
                                        "maxForce": 2, "offsetRandomAngle": 30, "timeMoneyTakePlayer": 0.5,
                                        "sizePool": 5, "minCountCost": 100}))
    return d


def prefab_idle_tower():
    d = Doc()
    root = d.obj("IdleTower", components=[
        d.comp("BoxCollider", {"isTrigger": True, "size": [3, 3, 3]}),
        d.comp("IdleIncomeTrigger"),
    ])
    shape(d, "Tower", root, "Cylinder", "idle_tower", [0, 1.5, 1.5], [1.2, 1.5, 1.2])
    d.obj("Tank", root, position=[0, 2, 0], components=[d.comp("IdleIncomeTankOil")])
    return d


def prefab_dock():
    d = Doc()
    root = d.obj("Dock")
    shape(d, "Planks", root, "Cube", "dock", [0, -0.1, -1.5], [3, 0.2, 4])
    exit_point = d.obj("FirstExitPoint", root, position=[0, 0, -2])
    ship_point = d.obj("ShipPoint", root, position=[0, 0, -6])
    ship = d.obj("Ship", root, position=[0, 0, -4])
    # The model rocks on the water; the fan at the stern spins up when the ship sails.
    model = d.obj("Model", ship)
    shape(d, "Hull", model, "Cube", "ship", [-3, 0.2, -1], [2, 0.8, 5])
    shape(d, "Mast", model, "Cylinder", "dock", [-3, 1.8, -1], [0.15, 1.5, 0.15])
    fan = d.obj("Fan", model, position=[-3, 0.5, -3.6])
    shape(d, "Blade", fan, "Cube", "dock", [0, 0, 0], [1.2, 0.15, 0.05])
    d.add(ship, d.comp("BoatController", {"ventil": ref(fan), "modelShip": ref(model), "rotateSpeed": [0, 0, 12],
                                          "angleOffset": [1.5, 0, 1.5], "timeToRotate": 1.5}))
    # Shown once the island is complete.
    markers = d.obj("CompleteMarkers", root, active=False)
    shape(d, "Pole", markers, "Cylinder", "dock", [1.6, 1.5, 0], [0.1, 1.5, 0.1])
    shape(d, "Flag", markers, "Cube", "guide", [2.1, 2.6, 0], [0.9, 0.6, 0.05])
    d.add(root, d.comp("BoxCollider", {"isTrigger": True, "size": [4, 3, 3]}),
          d.comp("NextLevelTrigger", {"firstExitPoint": ref(exit_point), "shipPoint": ref(ship_point),
                                      "ship": ref(ship)}))
    return d


def prefab_tool_shop():
    d = Doc()
    root = d.obj("ToolShop", components=[d.comp("BoxCollider", {"isTrigger": True, "size": [3, 3, 3]}),
                                         d.comp("ToolsShopTrigger"), d.comp("OnPlayerTrigger")])
    shape(d, "Hut", root, "Cube", "tool_shop", [0, 1.0, 1.6], [2.4, 2.0, 1.2])
    shape(d, "Roof", root, "Cube", "oil_shop", [0, 2.1, 1.6], [2.8, 0.2, 1.6])
    return d


def button(doc, name, parent, caption, key, method_target, method, pos=(0, 0), size=(360, 110), argument=None,
           anchor=(0.5, 0.5), extra=()):
    """A button with a caption; its click calls `method` on the component or object `method_target`."""
    call = {"target": ref(method_target), "method": method}
    if argument is not None:
        call["argument"] = argument
    b = ui_obj(doc, name, parent, anchor, anchor, pos=pos, size=size, extra=[
        doc.comp("Image", {"color": [0.98, 0.72, 0.15, 1]}),
        doc.comp("Button", {"onClick": [call]}),
        *extra,
    ])
    label(doc, "Caption", b, caption, size=size, key=key)
    return b


def show_hide(doc, panel_id, background_id):
    doc.add(panel_id, doc.comp("ShoHidePanel", {"background": ref(background_id), "partPanels": []}))


def prefab_ui_island():
    d = Doc()
    root = d.obj("UI", components=[
        d.comp("Canvas", {"sortingOrder": 0}),
        d.comp("CanvasScaler", {"uiScaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}),
        d.comp("PanelController"),
    ])
    d.obj("EventSystem", root, components=[d.comp("EventSystem")])
    panels = ui_obj(d, "Panels", root, (0, 0), (1, 1), size=(0, 0))

    # Start screen: a tap anywhere hides it.
    start = panel(d, "StartPanel", panels, [0, 0, 0, 0.35])
    tap = label(d, "Tap", start, "Tap to play", pos=(0, -300), key="start.tap", font_size=48)
    start_panel = d.comp("StartPanel", {"isScale": True})
    d.add(start, d.comp("CanvasGroup"), start_panel,
          d.comp("Button", {"onClick": [{"target": ref(start_panel["id"]), "method": "OnClickHidePanel"}]}))
    del tap

    # Game screen: counters, island plate, joystick, value icons.
    game = ui_obj(d, "GamePanel", panels, (0, 0), (1, 1), size=(0, 0))
    hud = ui_obj(d, "Counters", game, (0, 1), (1, 1), pos=(0, -80), size=(0, 120))
    counters = (("Money", "game.money", "MoneyText"), ("Oil", "game.oil", "OilText"), ("Gems", "game.gems", "GemText"))
    for i, (name, key, kind) in enumerate(counters):
        counter = ui_obj(d, name + "Counter", hud, (0.5, 0.5), (0.5, 0.5), pos=(-320 + 320 * i, 0), size=(300, 100),
                         extra=[d.comp("Image", {"color": [0, 0, 0, 0.3]})])
        label(d, "Caption", counter, name, pos=(0, 25), size=(300, 40), font_size=24, key=key)
        value = label(d, "Value", counter, "0", pos=(0, -20), size=(300, 50), font_size=40)
        fields = {"textLabel": ref(value), "image": ref(counter)}
        if kind == "OilText":
            full = ui_obj(d, "Full", counter, (0, 0), (1, 1), size=(0, 0), active=False,
                          extra=[d.comp("Image", {"color": [0.9, 0.2, 0.2, 0.5]})])
            fields["fullPanel"] = ref(full)
        d.add(counter, d.comp(kind, fields))
    label(d, "IslandNumber", game, "Island 1", pos=(0, -200), size=(400, 60), anchor=(0.5, 1))
    stick = ui_obj(d, "Joystick", game, (0.5, 0), (0.5, 0), pos=(0, 360), size=(360, 360),
                   extra=[d.comp("Image", {"color": [1, 1, 1, 0.25]})])
    handle = ui_obj(d, "Handle", stick, size=(140, 140), extra=[d.comp("Image", {"color": [1, 1, 1, 0.6]})])
    joystick = d.comp("Joystick", {"background": ref(stick), "handle": ref(handle), "handleRange": 1.0,
                                   "deadZone": 0.05})
    d.add(stick, joystick)
    d.add(game, d.comp("GamePanel", {"joystick": ref(joystick["id"])}))
    icons = ui_obj(d, "ValueIcons", game, (0, 0), (1, 1), size=(0, 0))
    icon = ui_obj(d, "IconTemplate", icons, size=(160, 60), active=False)
    icon_text = label(d, "Text", icon, "+0", size=(160, 60), font_size=36)
    icon_image = ui_obj(d, "Image", icon, pos=(-100, 0), size=(50, 50), extra=[d.comp("Image")])
    group = d.comp("CanvasGroup")
    d.add(icon, group, d.comp("ValueUIParticle", {"Text": ref(icon_text), "Image": ref(icon_image),
                                                  "RectTransform": ref(icon), "CanvasGroup": ref(group["id"])}))
    d.add(icons, d.comp("ParticleValuesSpawner", {"parent": ref(icons), "iconTemplate": ref(icon),
                                                  "randomDistance": 30, "time": 0.1, "sizePool": 5}))

    # First island's hint: fades in after a few seconds, the first touch hides it.
    hint_group = d.comp("CanvasGroup", {"alpha": 0, "blocksRaycasts": False})
    first_hint = ui_obj(d, "TutorialHint", game, (0.5, 0.5), (0.5, 0.5), pos=(0, 300), size=(800, 120),
                        extra=[d.comp("Image", {"color": [0, 0, 0, 0.5], "raycastTarget": False}), hint_group])
    label(d, "Text", first_hint, "Drag your thumb anywhere to walk", size=(780, 110), font_size=34,
          key="hint.move")
    d.add(first_hint, d.comp("TutorialCharacter", {"group": ref(hint_group["id"])}))

    # Home stone: one button of each look; the one matching the cohort stays, shown once the stone is owned.
    boosters = ui_obj(d, "Boosters", game, (0, 0.5), (0, 0.5), pos=(110, 0), size=(180, 400))
    boosters_group = d.comp("VerticalLayoutGroup", {"spacing": 10})
    d.add(boosters, boosters_group)
    for kind, _, ui_kind, caption in BOOSTERS:
        holder = ui_obj(d, ui_kind, boosters, size=(160, 160))
        press = button(d, "Button", holder, caption, None, holder, "OnClickButton", size=(160, 120))
        count_box = ui_obj(d, "Count", press, (1, 1), (1, 1), pos=(-20, -20), size=(50, 50),
                           extra=[d.comp("Image", {"color": [0.9, 0.2, 0.2, 1], "raycastTarget": False})])
        count = label(d, "Value", count_box, "0", size=(50, 50), font_size=28)
        video = ui_obj(d, "Video", press, (0, 1), (0, 1), pos=(20, -20), size=(50, 50), active=False,
                       extra=[d.comp("Image", {"color": [0.3, 0.8, 0.3, 1], "raycastTarget": False})])
        timer_box = ui_obj(d, "Timer", holder, pos=(0, -80), size=(160, 40), active=False)
        timer = label(d, "Value", timer_box, "0:00", size=(160, 40), font_size=26)
        d.add(holder, d.comp(ui_kind, {
            "timer": ref(timer), "textParent": ref(timer_box), "containerTimer": ref(timer_box),
            "countBoost": ref(count), "containerBoost": ref(count_box), "button": ref(press),
            "group": ref(boosters_group["id"]), "defaultButton": ref(count_box), "adButton": ref(video),
            "isNewBooster": False}))
    for new_look in (False, True):
        teleport = ui_obj(d, "TeleportPanel" + ("New" if new_look else ""), boosters, size=(160, 160), active=False)
        go_home = button(d, "Button", teleport, "Home", "teleport.home", teleport, "OnClickButton", size=(160, 160))
        d.add(teleport, d.comp("TeleportPanel", {"button": ref(go_home), "group": ref(boosters_group["id"]),
                                                 "isNewTeleport": new_look}))

    # The offer to take a found booster for a video.
    take = panel(d, "TakeBoosterPanel", panels, [0, 0, 0, 0.6], active=False)
    take_back = ui_obj(d, "Background", take, size=(700, 500), extra=[d.comp("Image", {"color": [0.1, 0.1, 0.1, 0.9]})])
    preview = ui_obj(d, "Preview", take_back, pos=(0, 90), size=(160, 160), extra=[d.comp("Image")])
    take_reward = button(d, "Reward", take_back, "Watch a video", "reward.watch", take, "OnClickReward",
                         pos=(0, -90), size=(420, 100))
    take_cancel = button(d, "Cancel", take_back, "No thanks", "booster.cancel", take, "OnClickCancel",
                         pos=(0, -200), size=(300, 80))
    d.add(take, d.comp("TakeBoosterRV", {"background": ref(take), "previewBooster": ref(preview),
                                         "reward": ref(take_reward), "cancel": ref(take_cancel)}))

    # Settings: a button on the game screen opens the switches.
    settings = panel(d, "SettingsPanel", panels, [0, 0, 0, 0.6], active=False)
    settings_back = ui_obj(d, "Background", settings, size=(700, 620),
                           extra=[d.comp("Image", {"color": [0.1, 0.1, 0.1, 0.9]})])
    label(d, "Title", settings_back, "Settings", pos=(0, 230), key="settings.title", font_size=44)
    for row_index, (row_name, key, kind) in enumerate((("Sound", "settings.sound", "ButtonSounds"),
                                                       ("Vibration", "settings.haptics", "VibrationButton"))):
        row = ui_obj(d, row_name + "Row", settings_back, pos=(0, 90 - 150 * row_index), size=(600, 130))
        switch = button(d, row_name + "Button", row, row_name, key, row_name + "Button", "OnClickButton",
                        size=(420, 120))
        shadow = ui_obj(d, "Shadow", switch, (0, 0), (1, 1), size=(0, 0),
                        extra=[d.comp("Image", {"color": [0, 0, 0, 0], "raycastTarget": False})])
        fields = {"shadow": ref(shadow)}
        if kind == "ButtonSounds":
            fields.update({"image": ref(switch), "disableColor": [0, 0, 0, 0.5]})
        else:
            fields["onDisableVibration"] = [0, 0, 0, 0.5]
        d.add(switch, d.comp(kind, fields))
        for o in d.objects:  # the click goes to the switch's own component
            if o["id"] == switch:
                for c in o["components"]:
                    if c["type"] == "Button":
                        c["fields"]["onClick"][0]["target"] = ref(switch)
    button(d, "Okay", settings_back, "OK", "hint.ok", settings, "SetActive", pos=(0, -230), size=(300, 100),
           argument=False)
    d.add(settings, d.comp("SettingsController"))
    badge = ui_obj(d, "Badge", game, size=(30, 30), active=False)
    settings_button = button(d, "SettingsButton", game, "Settings", "settings.title", settings, "SetActive",
                             pos=(-110, -300), size=(180, 90), argument=True, anchor=(1, 1))
    d.add(badge, d.comp("Image", {"color": [0.9, 0.2, 0.2, 1], "raycastTarget": False}))
    d.add(settings_button, d.comp("SettingButtonViewer", {"_warningImageInSetting": ref(badge)}))

    # Daily quests: a button opens the panel with the countdown and one card per slot.
    daily = panel(d, "DailyPanel", panels, [0, 0, 0, 0.6], active=False)
    daily_back = ui_obj(d, "Background", daily, size=(900, 1300),
                        extra=[d.comp("Image", {"color": [0.1, 0.1, 0.1, 0.9]})])
    label(d, "Title", daily_back, "Daily quests", pos=(0, 580), key="daily.title", font_size=44)
    countdown = label(d, "Countdown", daily_back, "00:00:00", pos=(0, 510), font_size=32)
    for tier_index, tier in enumerate(QUEST_TIERS):
        card = ui_obj(d, tier + "Card", daily_back, pos=(0, 300 - 340 * tier_index), size=(820, 300),
                      extra=[d.comp("Image", {"color": [0.2, 0.2, 0.22, 1]})])
        description = label(d, "Description", card, "", pos=(0, 100), size=(780, 60), font_size=30)
        progress = label(d, "Progress", card, "0/0", pos=(-250, 30), size=(200, 50), font_size=28)
        slider_back = ui_obj(d, "Slider", card, pos=(120, 30), size=(480, 30),
                             extra=[d.comp("Image", {"color": [0, 0, 0, 0.5]})])
        fill = ui_obj(d, "Fill", slider_back, (0, 0), (1, 1), size=(0, 0),
                      extra=[d.comp("Image", {"color": [0.3, 0.8, 0.3, 1]})])
        d.add(slider_back, d.comp("Slider", {"fillRect": ref(fill), "interactable": False}))
        reward_count = label(d, "RewardCount", card, "", pos=(-250, -60), size=(200, 50), font_size=28)
        reward_text = label(d, "Reward", card, "Reward", pos=(-100, -60), size=(200, 50), font_size=28,
                            key="daily.reward")
        reward_icon = ui_obj(d, "RewardIcon", card, pos=(30, -60), size=(60, 60), extra=[d.comp("Image")])
        receive = button(d, "Receive", card, "Receive", "daily.receive", card, "ReceiveQuest", pos=(260, -70),
                         size=(240, 90))
        d.add(card, d.comp("ModelQuest", {"typeActiveDailyQuest": tier_index}),
              d.comp("ViewQuest", {"_descriptionQuestText": ref(description), "_progressQuestText": ref(progress),
                                   "_rewardCountText": ref(reward_count), "_rewardText": ref(reward_text),
                                   "_rewardIcon": ref(reward_icon), "_progressQuestSlider": ref(slider_back),
                                   "_receiveBtn": ref(receive)}),
              d.comp("ControllerQuest"))
    button(d, "Close", daily_back, "OK", "hint.ok", daily, "SetActive", pos=(0, -580), size=(300, 100),
           argument=False)
    d.add(daily, d.comp("DailyPanel", {"_timeUpdateQuests": ref(countdown)}))
    daily_button = button(d, "DailyButton", game, "Quests", "daily.title", daily, "SetActive",
                          pos=(-110, -400), size=(180, 90), argument=True, anchor=(1, 1))
    d.add(daily_button, d.comp("DailyButton"))

    # Pump buy panel: floats over the pump the character stands in.
    pump = panel(d, "PumpPanel", panels, [0.1, 0.1, 0.1, 0.85], active=False, size=(420, 260), full=False)
    pump_back = ui_obj(d, "Background", pump, (0, 0), (1, 1), size=(0, 0))
    cost = label(d, "Cost", pump_back, "50", pos=(0, 70))
    default_buy = ui_obj(d, "DefaultBuy", pump_back, pos=(0, 70), size=(60, 60))
    credit_buy = ui_obj(d, "CreditBuy", pump_back, pos=(0, 70), size=(60, 60), active=False)
    buy = button(d, "Buy", pump_back, "Buy pump", "pump.buy", pump, "OnClickButton", pos=(-100, -50), size=(200, 90))
    free = button(d, "Free", pump_back, "Free", "pump.free", pump, "OnClickButton", pos=(-100, -50), size=(200, 90))
    x2 = button(d, "Reward", pump_back, "x2", "reward.double", pump, "OnClickReworded", pos=(110, -50), size=(180, 90))
    show_hide(d, pump, pump_back)
    d.add(pump, d.comp("OilPumpPanel", {
        "buttonBuy": ref(buy), "costText": ref(cost), "defaultBuy": ref(default_buy), "creditBuy": ref(credit_buy),
        "defaultButton": ref(buy), "freeButton": ref(free), "rewordButton": ref(x2)}))

    # Tool shop: the tank and the pick, one level at a time.
    tools = panel(d, "ToolShopPanel", panels, [0.1, 0.1, 0.1, 0.85], active=False, size=(800, 600), full=False)
    tools_back = ui_obj(d, "Background", tools, (0, 0), (1, 1), size=(0, 0))
    label(d, "Title", tools_back, "Tool shop", pos=(0, 240), key="tools.title", font_size=40)
    columns = {}
    for side, (name, method) in ((-1, ("Pick", "OnClickUpgradePick")), (1, ("Balon", "OnClickUpgradeBalon"))):
        value = label(d, name + "Value", tools_back, "", pos=(200 * side, 100))
        price = label(d, name + "Cost", tools_back, "", pos=(200 * side, 20))
        buy_button = button(d, name + "Buy", tools_back, "Upgrade", "tools.upgrade", tools, method,
                            pos=(200 * side, -120), size=(300, 110))
        sprite = ui_obj(d, name + "Icon", tools_back, pos=(200 * side, 180), size=(80, 80), extra=[d.comp("Image")])
        reward = ui_obj(d, name + "Reward", tools_back, pos=(200 * side + 120, -120), size=(60, 60), active=False)
        columns[name] = (value, price, buy_button, sprite, reward)
    show_hide(d, tools, tools_back)
    d.add(tools, d.comp("ToolsPanel", {
        "valuePick": ref(columns["Pick"][0]), "costPick": ref(columns["Pick"][1]),
        "buttonPickBuy": ref(columns["Pick"][2]), "pickSprite": ref(columns["Pick"][3]),
        "pickRewardSprite": ref(columns["Pick"][4]),
        "valueBalon": ref(columns["Balon"][0]), "costBalon": ref(columns["Balon"][1]),
        "buttonBalonBuy": ref(columns["Balon"][2]), "balonSprite": ref(columns["Balon"][3]),
        "balonRewardSprite": ref(columns["Balon"][4]),
        "level": "Level", "capacity": "Capacity"}))

    # Dock: sail on for free or for the leave price.
    dock = ui_obj(d, "DockPanel", panels, (0, 0), (1, 1), size=(0, 0))
    free_skip = panel(d, "FreeSkip", dock, [0.1, 0.1, 0.1, 0.85], size=(600, 260), full=False)
    free_back = ui_obj(d, "Background", free_skip, (0, 0), (1, 1), size=(0, 0))
    buy_skip = panel(d, "BuySkip", dock, [0.1, 0.1, 0.1, 0.85], size=(600, 260), full=False)
    buy_back = ui_obj(d, "Background", buy_skip, (0, 0), (1, 1), size=(0, 0))
    skip_cost = label(d, "Cost", buy_back, "", pos=(0, 60))
    start_new = d.comp("StartNewLevel")
    button(d, "Sail", free_back, "Sail on for free", "dock.free", start_new["id"], "OnClickButton", pos=(0, -40),
           size=(420, 110))
    pay = button(d, "Sail", buy_back, "Set sail", "end.sail", start_new["id"], "OnClickButton", pos=(0, -40),
                 size=(420, 110))
    show_hide(d, free_skip, free_back)
    show_hide(d, buy_skip, buy_back)
    start_new["fields"] = {"freeSkipLevel": ref(free_skip), "buySkipLevel": ref(buy_skip),
                           "costText": ref(skip_cost), "buySkip": ref(pay)}
    d.add(dock, start_new)

    floor = panel(d, "MineUpgradePanel", panels, [0.1, 0.1, 0.1, 0.85], active=False, size=(600, 300), full=False)
    label(d, "Caption", floor, "Open floor 3", pos=(0, 60))
    label(d, "Cost", floor, "250", pos=(0, -40))

    # Hint dialog: messages, booster hints and the offline income offer.
    hint = panel(d, "HintDialog", panels, [0.1, 0.1, 0.1, 0.85], active=False, size=(800, 420), full=False)
    hint_back = ui_obj(d, "Background", hint, (0, 0), (1, 1), size=(0, 0))
    message = label(d, "Message", hint_back, "", pos=(0, 60), size=(760, 200), font_size=30)
    hints = {n: ui_obj(d, n, hint_back, size=(120, 120), active=False) for n in ("Teleport", "Speed", "Power", "DoubleGem")}
    x2 = ui_obj(d, "IncomeX2", hint_back, pos=(0, -140), size=(300, 100), active=False,
                extra=[d.comp("Image", {"color": [0.3, 0.8, 0.3, 1]})])
    label(d, "Caption", x2, "x2", size=(300, 100), key="reward.double")
    show_hide(d, hint, hint_back)
    d.add(hint, d.comp("DialogWindow", {
        "teleport": ref(hints["Teleport"]), "speed": ref(hints["Speed"]), "power": ref(hints["Power"]),
        "doubleGem": ref(hints["DoubleGem"]), "message": ref(message), "idleIncomeX2": ref(x2),
        "idleIncomeMessage": "While you were away the tower pumped ",
    }))
    d.add(x2, d.comp("Button", {"onClick": [{"target": ref(hint), "method": "OnClickDoubleIncomeReward"}]}))

    # Island complete: the pumps are dry, the dock waits.
    complete = panel(d, "LevelCompletePanel", panels, [0.1, 0.1, 0.1, 0.0], active=False, size=(700, 120), full=False)
    complete_back = ui_obj(d, "Background", complete, (0, 0), (1, 1), size=(0, 0),
                           extra=[d.comp("Image", {"color": [0.1, 0.1, 0.1, 0.7], "raycastTarget": False})])
    label(d, "Message", complete_back, "The pumps are dry: head for the dock", size=(680, 100), font_size=30,
          key="dock.level_complete")
    show_hide(d, complete, complete_back)
    d.add(complete, d.comp("LevelComplitePanel"))
    for o in d.objects:
        if o["id"] == complete:
            for c in o["components"]:
                if c["type"] == "RectTransform":
                    c["fields"]["anchorMin"] = c["fields"]["anchorMax"] = [0.5, 1]
                    c["fields"]["anchoredPosition"] = [0, -320]
                if c["type"] == "Image":
                    c["fields"]["raycastTarget"] = False

    # End screen: the island's end or the character's defeat; a tap closes it.
    end = panel(d, "EndPanel", panels, [0, 0, 0, 0.6])
    win = label(d, "Win", end, "Island complete!", pos=(0, 200), key="end.title", font_size=56)
    death = label(d, "Death", end, "", pos=(0, 100), font_size=40)
    end_panel = d.comp("EndPanel", {"win": ref(win), "death": ref(death)})
    d.add(end, d.comp("CanvasGroup"), end_panel,
          d.comp("Button", {"onClick": [{"target": ref(end_panel["id"]), "method": "OnClickPanel"}]}))

    fader = panel(d, "ScreenFader", root, [1, 1, 1, 1])
    d.add(fader, d.comp("ScreenFader", {"background": ref(fader)}))
    for o in d.objects:
        if o["id"] == fader:
            for c in o["components"]:
                if c["type"] == "Image":
                    c["fields"]["raycastTarget"] = False
    return d


def prefab_ui_loader():
    d = Doc()
    root = d.obj("LoaderUI", components=[
        d.comp("Canvas", {"sortingOrder": 10}),
        d.comp("CanvasScaler", {"uiScaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}),
    ])
    d.obj("EventSystem", root, components=[d.comp("EventSystem")])
    back = panel(d, "Background", root, [0.08, 0.1, 0.16, 1])
    label(d, "Title", back, "Islemine", pos=(0, 200), size=(800, 120), font_size=72, key="loader.title")
    bar = ui_obj(d, "ProgressBack", back, pos=(0, -300), size=(800, 40),
                 extra=[d.comp("Image", {"color": [1, 1, 1, 0.2]})])
    ui_obj(d, "Progress", bar, (0, 0), (1, 1), size=(0, 0), extra=[d.comp("Image", {"color": [1, 0.78, 0.2, 1]})])
    label(d, "ProgressText", back, "0%", pos=(0, -380), size=(300, 60), font_size=40)
    return d


PREFABS = {
    "managers": prefab_managers,
    "ground_block": prefab_ground_block,
    "oil_pump": prefab_oil_pump,
    "lift": prefab_lift,
    "player": prefab_player,
    "camera_rig": prefab_camera_rig,
    "oil_shop": prefab_oil_shop,
    "gem_shop": prefab_gem_shop,
    "money": prefab_money,
    "tool_shop": prefab_tool_shop,
    "mine_upgrade": lambda: prefab_base_point("MineUpgrade", [2, 3, 2], "mine_upgrade"),
    "mine_entrance": lambda: prefab_base_point("MineEntrance", [2, 3, 2], "mine_entrance"),
    "idle_tower": prefab_idle_tower,
    "dock": prefab_dock,
    "ui_island": prefab_ui_island,
    "daily_quests": prefab_daily_quests,
    **{enemy_prefab_name(kind): (lambda kind=kind: prefab_enemy(kind)) for kind in ENEMIES},
    **{f"gem_pickup_{i}": (lambda i=i: prefab_gem_pickup(i)) for i in range(len(GEM_MATERIALS))},
    **{"booster_" + kind: (lambda kind=kind, item=item: prefab_booster(kind, item)) for kind, item, _, _ in BOOSTERS},
    "ui_loader": prefab_ui_loader,
}


def prefab_path(name):
    return "prefabs/" + name + ".json"


def find_path(name, path):
    """The object path of a prefab's child, checked against the prefab's tree."""
    doc = PREFABS[name]()
    by_id = {o["id"]: o for o in doc.objects}
    for o in doc.objects:
        chain, p = [], o
        while p.get("parent"):
            chain.append(p["name"])
            p = by_id[p["parent"]]
        if "/".join(reversed(chain)) == path:
            return path
    raise SystemExit(f"prefab {name} has no child {path}")


# ---------------------------------------------------------------- scenes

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


def scene_island(number, island, shared_flags):
    name = island["scene"]
    floors = island["floors"]
    ground = island["ground"]
    if len(ground) != len(floors):
        raise SystemExit(f"{name}: 'ground' needs one material per floor")
    light = LIGHTS[island["base"]]
    flags = dict(shared_flags)
    flags.update(island.get("flags", {}))

    d = Doc()
    d.prefab(prefab_path("managers"), "Managers", overrides=[{"component": "ABSettings", "fields": flags}])
    d.obj("Sun", position=[0, 20, 0], rotation=[50, -30, 0], components=[
        d.comp("Light", {"type": 1, "color": light["color"], "intensity": light["intensity"]}),
    ])
    ui = d.prefab(prefab_path("ui_island"), "UI")
    rig = d.prefab(prefab_path("camera_rig"), "CameraRig", position=[0, 0, -3])
    player = d.prefab(prefab_path("player"), "Player", position=[-4, 0, -3])
    d.override(rig, "CameraFollow", {"target": ref(player)})
    d.override(rig, "Camera", {"clearFlags": 2, "backgroundColor": light["sky"]})

    # The base on the surface.
    base = d.obj("Base")
    d.obj("Island", base, position=[0, -0.5, 0], scale=[30, 1, 20], components=[
        d.comp("BoxCollider", {"size": [1, 1, 1]}), *look(d, "Cube", BASE_GROUND[island["base"]]),
    ])
    d.obj("Sea", position=[0, -0.4, 0], scale=[20, 1, 20], components=look(d, "Plane", "water"))
    # Invisible shore walls keep the character on the island.
    for name, pos, scale in (("Shore N", [0, 1, 10.25], [30, 2, 0.5]), ("Shore S", [0, 1, -10.25], [30, 2, 0.5]),
                             ("Shore E", [15.25, 1, 0], [0.5, 2, 20]), ("Shore W", [-15.25, 1, 0], [0.5, 2, 20])):
        d.obj(name, base, position=pos, scale=scale, components=[d.comp("BoxCollider", {"size": [1, 1, 1]})])
    side = 1 if number % 2 else -1  # islands mirror their base layout in turn
    oil_shop = d.prefab(prefab_path("oil_shop"), parent=base, position=[-8 * side, 0, 4])
    d.override(oil_shop, "OilShopTrigger", {"stickmanHead": ref(player, find_path("player", "Model/Head"))})
    d.prefab(prefab_path("money"), parent=base, position=[0, 0, 2])
    gem_shop = d.prefab(prefab_path("gem_shop"), parent=base, position=[-4 * side, 0, 6])
    tool_shop = d.prefab(prefab_path("tool_shop"), parent=base, position=[4 * side, 0, 6])
    d.prefab(prefab_path("mine_upgrade"), parent=base, position=[2 * side, 0, 0])
    d.prefab(prefab_path("mine_entrance"), parent=base, position=[SHAFT_X, 0, -2])
    tower = d.prefab(prefab_path("idle_tower"), parent=base, position=[8 * side, 0, 3])
    d.prefab(prefab_path("daily_quests"), "DailyQuests")
    # Boosters: their times and effects, the pickups the quests and chests give, the running timers.
    d.obj("Boosters", components=[
        d.comp("BoosterSettings", {"power": {"DefaultTime": 60, "Name": "Power", "multiply": 2.0},
                                   "speed": {"DefaultTime": 60, "Name": "Speed", "multiply": 1.5},
                                   "doubleGem": {"DefaultTime": 60, "Name": "DoubleGem", "addative": 1}}),
        d.comp("BoosterController"),
        d.comp("BoosterObjects", {"objects": [{"prefab": prefab_path("booster_" + kind)} for kind, _, _, _ in BOOSTERS]}),
    ])
    # Rewarded videos: the joystick lets go while one plays.
    d.obj("Ads", components=[d.comp("AdController", {
        "joystick": ref(ui, find_path("ui_island", "Panels/GamePanel/Joystick"))})])
    dock = d.prefab(prefab_path("dock"), parent=base, position=[0, 0, -9])
    mine_point = d.obj("MineEnterPoint", base, position=[SHAFT_X, 0, 0])
    guide = d.obj("GuideLine", active=False, components=[
        d.comp("LineRenderer", {"sharedMaterials": [asset(material_path("guide"))], "widthMultiplier": 0.25,
                                "useWorldSpace": True}),
        d.comp("LevelCompliteLineController", {"endPoint": ref(dock, find_path("dock", "FirstExitPoint")),
                                               "mineEnterPoint": ref(mine_point), "speedMaterial": 1.0}),
    ])
    # The first island's guide: into the mine, then to the sellers and the tool shop (its flag decides).
    tutorial = d.obj("Tutorial", components=[
        d.comp("LineRenderer", {"sharedMaterials": [asset(material_path("guide"))], "widthMultiplier": 0.25,
                                "useWorldSpace": True}),
        d.comp("TutorialController", {"mineEnterPoint": ref(mine_point), "oilShop": ref(oil_shop),
                                      "gemShop": ref(gem_shop), "_upgradeShop": ref(tool_shop),
                                      "speedMaterial": 1.0}),
    ])
    d.obj("LevelComplete", components=[d.comp("LevelComplite", {
        "parentChildrens": ref(dock, find_path("dock", "CompleteMarkers")), "lineRenderer": ref(guide),
        "_tutorialController": ref(tutorial)})])

    # The mine below it.
    mine = d.obj("Mine")
    lift = d.prefab(prefab_path("lift"), "Lift", position=[SHAFT_X, 0, 0])
    shaft = d.obj("Shaft", mine, position=[SHAFT_X, 0, 0])
    points = [d.obj("Stop Base", shaft, position=[0, 0, 0])]
    part_of_floor = []
    for f, row in enumerate(floors):
        y = -FLOOR_HEIGHT * (f + 1)
        floor = d.obj(f"Floor {f + 1}", mine, position=[0, y, 0])
        points.append(d.obj(f"Stop {f + 1}", shaft, position=[0, y, 0]))
        # The bed runs from behind the shaft to one cell past the last; a wall closes the floor's back.
        left, right = SHAFT_X - CELL_WIDTH, FIRST_CELL_X + CELL_WIDTH * len(row)
        d.obj("Bed", floor, position=[(left + right) / 2, -0.5, 0], scale=[right - left, 1, 4],
              components=[d.comp("BoxCollider", {"size": [1, 1, 1]}), *look(d, "Cube", "rock")])
        d.obj("Wall", floor, position=[(left + right) / 2, FLOOR_HEIGHT / 2 - 0.5, 1.6],
              scale=[right - left, FLOOR_HEIGHT, 0.2], components=look(d, "Cube", "rock"))
        for end, x in (("Left", left), ("Right", right)):
            d.obj(f"End {end}", floor, position=[x, FLOOR_HEIGHT / 2 - 0.5, 0], scale=[0.2, FLOOR_HEIGHT, 4],
                  components=[d.comp("BoxCollider", {"size": [1, 1, 1]}), *look(d, "Cube", "rock")])
        grounds, pumps = [], []
        for kind, column, hole, oil in parse_floor(row, f, name):
            x = FIRST_CELL_X + CELL_WIDTH * column
            pos = [x, FLOOR_HEIGHT / 2 - 0.5, 0]
            if kind == "ground":
                grounds.append(ref(d.prefab(prefab_path("ground_block"), f"Ground {column + 1}", floor, pos, [
                    {"component": "RandomizeGemsSpawn",
                     "fields": {"floorNumber": f + 1, "IndexMaterial": ground[f],
                                "gemsOnGround": GEMS_BY_DEPTH[min(f, len(GEMS_BY_DEPTH) - 1)]}}])))
            else:
                pumps.append(ref(d.prefab(prefab_path("oil_pump"), f"Pump {hole + 1}", floor, pos, [
                    {"path": "Trigger", "component": "OilPumpTrigger",
                     "fields": {"HoleIndex": hole, "IndexOil": oil, "floorNumber": f + 1}}]),
                    find_path("oil_pump", "Trigger")))
        part_of_floor.append({"Ground": grounds, "Pumps": pumps})
    for o in d.objects:
        if o["id"] == lift:
            o["overrides"] = [{"component": "LiftController",
                               "fields": {"floorPoint": [ref(p) for p in points]}}]
        if o["id"] == tutorial:
            fields = next(c for c in o["components"] if c["type"] == "TutorialController")["fields"]
            fields["_startMine"] = ref(lift)
            fields["oils"] = part_of_floor[0]["Pumps"] if part_of_floor else []

    level = d.new_id()
    spawner = d.new_id()
    d.objects.append({"id": level, "name": "Level", "components": [
        {"type": "LevelController", "id": d.new_id(), "fields": {
            "PartOfFloor": part_of_floor,
            "IdleIncomeBase": ref(tower),
            "lifts": [ref(lift)],
            "TankIncome": ref(tower, find_path("idle_tower", "Tank")),
            "islandNumber": ref(ui, find_path("ui_island", "Panels/GamePanel/IslandNumber")),
            "textOnPlate": "Island",
            "CountFloor": len(floors),
        }},
        {"type": "LevelSpawner", "id": spawner, "fields": {"currentLevel": ref(level)}},
        {"type": "GameController", "id": d.new_id(), "fields": {"spawner": ref(spawner)}},
        {"type": "ChestSpawner", "id": d.new_id()},
        {"type": "Factories", "id": d.new_id(), "fields": {"_factoryEnemies": asset("settings/enemies/factory.json")}},
        {"type": "SecretFloorRandomize", "id": d.new_id()},
    ]})
    del rig
    return d


# ---------------------------------------------------------------- output

def generate():
    with open(os.path.join(HERE, "islands.json")) as f:
        desc = json.load(f)
    files = {}
    for name, make in PREFABS.items():
        files[prefab_path(name)] = make().text()
    scenes = ["scenes/loader.json"]
    files["scenes/loader.json"] = scene_loader().text()
    for number, island in enumerate(desc["islands"], start=1):
        path = "scenes/" + island["scene"] + ".json"
        files[path] = scene_island(number, island, desc["flags"]).text()
        scenes.append(path)
    files["scenes/build.json"] = json.dumps({"scenes": scenes}, indent=2) + "\n"
    for name in MATERIALS:
        files[material_path(name)] = material_text(name)
    for kind in ENEMIES:
        files[enemy_config_path(kind)] = enemy_config_text(kind)
        files[enemy_stats_path(kind)] = enemy_config_text(kind, with_prefab=False)
    files["settings/enemies/factory.json"] = enemy_factory_text()
    for tier in QUEST_TIERS:
        for entry in QUESTS[tier]:
            files[quest_config_path(entry[0])] = quest_config_text(tier, entry)
    fixtures = {}
    for island in desc.get("fixtures", []):
        fixtures[island["scene"] + ".json"] = scene_island(1, island, desc["flags"]).text()
    return files, fixtures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=os.path.join(HERE, "..", "content"))
    parser.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    args = parser.parse_args()
    content, fixtures = generate()
    fixture_dir = os.path.join(HERE, "..", "tests", "game", "fixtures")
    files = {os.path.join(args.content, p): t for p, t in content.items()}
    files.update({os.path.join(fixture_dir, p): t for p, t in fixtures.items()})
    if args.check:
        stale = []
        for path, text in files.items():
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(os.path.relpath(path, os.path.join(HERE, "..")))
            except OSError:
                stale.append(os.path.relpath(path, os.path.join(HERE, "..")))
        if stale:
            print("out of date (run tools/make_scenes.py): " + ", ".join(stale), file=sys.stderr)
            return 1
        return 0
    for full, text in files.items():
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    print(f"{len(content)} files in {os.path.normpath(args.content)}, {len(fixtures)} in {os.path.normpath(fixture_dir)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
