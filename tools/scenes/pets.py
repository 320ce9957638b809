"""The pets: one flying dragon per kind with its settings, the keeper and its saver, the first pet's
chest on the base, the pet shop with its button, tutorial mask and rows, and the first pet's
description panels."""
import json

from .boosters import BOOSTERS
from .data import TUNING
from .doc import (CELL_WIDTH, FIRST_CELL_X, FLOOR_HEIGHT, GROUND_LAYER, SHARD_COLUMNS, Doc, asset, prefab_path, ref,
                  shape)
from .materials import MATERIALS
from .registry import prefab
from .ui_kit import label, panel, ui_obj

PETS = TUNING["pets"]
KINDS = PETS["kinds"]

# The pets' colours are materials like any other (written by the materials module).
for _kind in KINDS:
    MATERIALS["pet_" + _kind["file"]] = _kind["color"]
MATERIALS.update(PETS["materials"])

# The clip player's clips: the pet's own three and the shop's idle.
CLIPS = [{"name": "Spawn", "length": 2.3, "loop": False}, {"name": "Move", "length": 1.0, "loop": True},
         {"name": "Idle", "length": 2.0, "loop": False}, {"name": "IdleShop", "length": 1.0, "loop": True}]


def config_path(kind):
    return "settings/pets/" + kind["file"] + ".json"


def config_text(kind):
    low, high = kind["gems"]
    doc = {"type": "PetConfig", "fields": {
        "_namePet": kind["name"], "_speed": PETS["speed"], "_spawnAnimationName": "Spawn",
        "_moveAnimationName": "Move", "_idleAnimationName": "Idle", "_cost": kind["cost"],
        "_petType": kind["type"], "_minCountGems": low, "_maxCountGems": high, "_indexGem": kind["gem"],
        "_timingBuff": kind["timing"]}}
    return json.dumps(doc, indent=2) + "\n"


def files():
    return {config_path(k): config_text(k) for k in KINDS}


def prefab_pet(kind):
    """A small dragon from primitives: body, head, wings and tail under the model the chest scales."""
    d = Doc()
    root = d.obj("Pet " + kind["name"])
    # The model is drawn at the size the chest leaves it (3).
    model = d.obj("Model", root, scale=[3, 3, 3], components=[
        d.comp("Animation", {"clips": CLIPS, "playAutomatically": False})])
    colour = "pet_" + kind["file"]
    shape(d, "Body", model, "Sphere", colour, [0, 0, 0], [0.12, 0.1, 0.16])
    shape(d, "Head", model, "Sphere", colour, [0, 0.05, 0.1], [0.08, 0.08, 0.08])
    shape(d, "Eye", model, "Sphere", "pet_eye", [0, 0.07, 0.14], [0.03, 0.03, 0.03])
    for side in (-1, 1):
        shape(d, "Wing " + ("L" if side < 0 else "R"), model, "Cube", "pet_wing", [0.1 * side, 0.03, 0],
              [0.14, 0.01, 0.08], rotation=[0, 0, 20 * side])
    shape(d, "Tail", model, "Cube", colour, [0, 0, -0.12], [0.03, 0.03, 0.1])
    items = [{"prefab": prefab_path("booster_" + b[0])} for b in BOOSTERS] if kind["type"] == 6 else []
    d.add(root,
          d.comp("Pet", {"_config": asset(config_path(kind))}),
          d.comp("FlightPetMovement", {"StartPos": PETS["startPos"], "Model": ref(model)}),
          d.comp("DragonBuff", {"prefabItems": items}),
          d.comp("PetAnimation"))
    return d


for _kind in KINDS:
    prefab("pet_" + _kind["file"])(lambda kind=_kind: prefab_pet(kind))


@prefab("pet_chest")
def prefab_pet_chest():
    # The first pet's chest reward: a small crate that sinks into the opened chest while the pet shows up.
    d = Doc()
    root = d.obj("PetChest", components=[d.comp("PetChest")])
    shape(d, "Crate", root, "Cube", "pet_" + KINDS[0]["file"], [0, 0.2, 0], [0.3, 0.3, 0.3])
    return d


@prefab("home_stone")
def prefab_home_stone():
    d = Doc()
    root = d.obj("HomeStone", components=[d.comp("TeleportStone", {"speedRotate": 90})])
    shape(d, "Stone", root, "Sphere", "home_stone", [0, 0.3, 0], [0.35, 0.35, 0.35])
    return d


@prefab("chest")
def prefab_chest():
    # A chest the pick opens (its hit sphere entering the chest's trigger), with a lid that swings open.
    d = Doc()
    root = d.obj("Chest")
    shape(d, "Box", root, "Cube", "chest", [0, 0.25, 0], [0.8, 0.5, 0.6])
    hinge = d.obj("Lid", root, position=[0, 0.5, 0.3])
    shape(d, "Cover", hinge, "Cube", "chest_lid", [0, 0.05, -0.3], [0.84, 0.1, 0.64])
    d.add(root,
          d.comp("BoxCollider", {"size": [0.8, 0.6, 0.6], "center": [0, 0.3, 0], "isTrigger": True}),
          d.comp("ChestController", {"cap": ref(hinge), "capEndRotate": [-110, 0, 0],
                                     "prefabItem": {"prefab": prefab_path("booster_power")}}))
    return d


def place(d, isl):
    """The island's pets and keeper, the chest point on the base and the chest rewards' templates."""
    pets = [d.prefab(prefab_path("pet_" + k["file"])) for k in KINDS]
    d.obj("Pets", components=[
        d.comp("PetKeeper", {"_pets": [ref(p) for p in pets]}),
        d.comp("PetsSaver", {"_pets": [ref(p) for p in pets]}),
    ])
    # The chest stands in a ground block of the first floor, in the hole of its bottom shard on the
    # shaft's side: the pick swinging at the shards above and beside it opens it.
    # An island whose first floor is too short has no chest.
    ground = [column for column, cell in enumerate(isl.desc["floors"][0]) if cell == "#"]
    if len(ground) >= PETS["chestGroundBlock"]:
        column = ground[PETS["chestGroundBlock"] - 1]
        x = FIRST_CELL_X + CELL_WIDTH * column - CELL_WIDTH / 2 + CELL_WIDTH / SHARD_COLUMNS / 2
        point = d.obj("Chest Point", position=[x, -FLOOR_HEIGHT, 0])
        spawner = _component(d, "ChestSpawner")
        spawner["fields"] = {"points": [ref(point)], "countInLevel": 1, "radius": PETS["chestRadius"],
                             "ground": 1 << GROUND_LAYER}
        # The game controller lays out a fresh level's chests through the level's own reference.
        _component(d, "LevelController")["fields"]["ChestSpawner"] = ref(spawner["id"])
    managers = next(o for o in d.objects if o.get("prefab") == prefab_path("managers"))
    managers["overrides"].append({"component": "GameSettings", "fields": {
        "chestPrefabs": [{"prefab": prefab_path("chest")}],
        "pet": {"prefab": prefab_path("pet_chest")},
        "teleport": {"prefab": prefab_path("home_stone")},
        "doubleGems": {"prefab": prefab_path("booster_double_gem")},
    }})


def _component(d, type_):
    """The scene's first component of a type."""
    return next(c for o in d.objects for c in o.get("components", []) if c["type"] == type_)


def _call(target, method, argument=None):
    call = {"target": ref(target), "method": method}
    if argument is not None:
        call["argument"] = argument
    return call


def _button(d, name, parent, caption, calls, pos=(0, 0), size=(200, 80), active=None, color=(0.98, 0.72, 0.15, 1)):
    b = ui_obj(d, name, parent, pos=pos, size=size, active=active, extra=[
        d.comp("Image", {"color": list(color)}), d.comp("Button", {"onClick": calls})])
    label(d, "Caption", b, caption, size=size, font_size=30)
    return b


def ui_pets(d, panels, game):
    """The pet shop (button, tutorial mask, panel with a row per kind) and the first pet's descriptions."""
    holder = ui_obj(d, "PetShop", panels, (0, 0), (1, 1), size=(0, 0))
    shop_panel = d.comp("PetShopPanel")
    d.add(holder, shop_panel)
    window = panel(d, "PetShopPanel", holder, [0, 0, 0, 0.6], active=False)
    back = ui_obj(d, "Background", window, size=(1000, 1500), extra=[d.comp("Image", {"color": [0.1, 0.1, 0.1, 0.92]})])
    label(d, "Title", back, "Pets", pos=(0, 680), size=(600, 80), font_size=52)
    rows = []
    for i, kind in enumerate(KINDS):
        row = ui_obj(d, "Row " + kind["file"], back, pos=(0, 540 - 175 * i), size=(940, 160),
                     extra=[d.comp("Image", {"color": [1, 1, 1, 0.08]})])
        name = label(d, "Name", row, kind["name"], pos=(-260, 40), size=(400, 50), font_size=34)
        description = label(d, "Description", row, kind["description"], pos=(-260, -25), size=(400, 70), font_size=22)
        picture = ui_obj(d, "Gift", row, pos=(-420, 0), size=(60, 60),
                         extra=[d.comp("Image", {"color": MATERIALS["gem_%d" % kind["gem"]]})])
        cost_box = ui_obj(d, "CostBox", row, pos=(40, 0), size=(160, 60))
        cost = label(d, "Cost", cost_box, str(kind["cost"]), size=(160, 60), font_size=32)
        model = d.comp("PetShopModel", {"_petType": kind["type"]})
        controller_id = d.new_id()
        view = d.comp("PetShopView")
        buy = _button(d, "Buy", row, "Buy", [_call(controller_id, "Buy")], pos=(240, 35), size=(170, 70))
        equip = _button(d, "Equip", row, "Equip", [_call(controller_id, "Equip")], pos=(240, 35), size=(170, 70),
                        active=False)
        _button(d, "TryOn", row, "Try on", [_call(controller_id, "TryOn")], pos=(240, -40), size=(170, 60),
                color=(0.6, 0.6, 0.65, 1))
        view["fields"] = {"_buyBtn": ref(buy), "_equipBtn": ref(equip), "_namePet": ref(name),
                          "_description": ref(description), "_cost": ref(cost), "_imageDescriptionBuff": ref(picture),
                          "_parentRectTransform": ref(back), "_costParentRectTransform": ref(cost_box),
                          "_thisRectTransform": ref(row)}
        # The row names its pet and prices it whenever it shows.
        d.add(row, model, view, {"type": "PetShopController", "id": controller_id, "fields": {"_petShopView": ref(view["id"])}},
              d.comp("SettingsController", {"onEnable": [_call(view["id"], "SetNamePet"), _call(view["id"], "SetCostText")]}))
        rows.append(ref(controller_id))
    open_shop = [_call(window, "SetActive", True), _call(shop_panel["id"], "OnOpenShop", True)]
    _button(d, "Close", back, "Close", [_call(shop_panel["id"], "ResetTryOnPets"),
                                        _call(shop_panel["id"], "OnOpenShop", False), _call(window, "SetActive", False)],
            pos=(0, -680), size=(300, 90))
    shop_button = _button(d, "PetShopButton", game, "Pets", open_shop, pos=(-440, 620), size=(180, 90))
    shop_panel["fields"] = {"_petShopBtn": ref(shop_button), "_pets": rows}
    # The mask over the shop's place once the first pet is out; a tap shows the button and opens the shop.
    mask = _button(d, "PetShopTutorial", game, "Pets!", [], pos=(-440, 620), size=(220, 120), color=(1, 0.35, 0.2, 0.9))
    tutorial = d.comp("PetShopTutorial", {"_petShopBtn": ref(shop_button)})
    d.add(mask, tutorial)
    mask_button = next(c for c in d.find(mask)["components"] if c["type"] == "Button")
    mask_button["fields"]["onClick"] = [_call(tutorial["id"], "EnablePetShopBtn"), _call(tutorial["id"], "StateMask", False),
                                        *open_shop]
    # The first pet's description panels, shown by the chest that releases it in the cohorts that want them.
    descriptions = ui_obj(d, "PetDescriptions", panels, (0, 0), (1, 1), size=(0, 0))
    shown = {}
    for key, text in (("_descriptionWithText", PETS["descriptionText"]), ("_descriptionWithDragonVideo", PETS["descriptionVideo"])):
        box = panel(d, key.strip("_"), descriptions, [0, 0, 0, 0.6], active=False)
        inner = ui_obj(d, "Background", box, size=(800, 500), extra=[d.comp("Image", {"color": [0.1, 0.1, 0.1, 0.92]})])
        label(d, "Text", inner, text, pos=(0, 60), size=(740, 260), font_size=34)
        _button(d, "Okay", inner, "OK", [_call(box, "SetActive", False)], pos=(0, -170), size=(260, 90))
        shown[key] = ref(box)
    d.add(descriptions, d.comp("DescriptionPet", shown))
