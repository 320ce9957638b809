"""The islands' short descriptions and the content tool's tuning values, read once from tools/islands.json."""
import json
import os

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

with open(os.path.join(TOOLS, "islands.json"), encoding="utf-8") as _f:
    DESC = json.load(_f)

# Designer values the tool writes into prefabs and settings (materials, lights, gems in the ground,
# quests, enemies, boosters, the balance scalars of GameSettings).
TUNING = DESC["tuning"]
