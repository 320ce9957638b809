"""The sound managers' clip fields."""
import re

from .doc import asset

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
