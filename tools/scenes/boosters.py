"""The three boosters: their pickups, their settings and timers on every island."""
from .data import TUNING
from .doc import Doc, prefab_path, shape
from .registry import prefab

# Pickup component, HUD button component and the button's caption of each booster.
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


for _kind, _item, _, _ in BOOSTERS:
    prefab("booster_" + _kind)(lambda kind=_kind, item=_item: prefab_booster(kind, item))


def place(d):
    """The island's boosters: their times and effects, the pickups quests and chests give, the timers."""
    d.obj("Boosters", components=[
        d.comp("BoosterSettings", TUNING["boosterSettings"]),
        d.comp("BoosterController"),
        d.comp("BoosterObjects", {"objects": [{"prefab": prefab_path("booster_" + kind)} for kind, _, _, _ in BOOSTERS]}),
    ])
