"""The daily quests: one quest object per kind in its slot, their configs, and the quest panel's cards."""
import json
import re

from .data import TUNING
from .doc import Doc, asset, ref
from .registry import prefab
from .ui_kit import button, label, panel, ui_obj

# The daily quests by slot: kind, its number, quest and goal components, goal and gems paid.
# Descriptions are the strings "quest.<kind in snake case>".
QUESTS = TUNING["quests"]
QUEST_TIERS = ["Simple", "Medium", "Heavy"]


def snake(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


def quest_config_path(kind):
    return "settings/quests/" + snake(kind) + ".json"


def quest_key(kind):
    return "quest." + snake(kind)


def quest_config_text(entry):
    doc = {"type": "DailyQuestConfig", "fields": {
        "_description": quest_key(entry["kind"]), "_countReward": entry["reward"], "_indexGem": 0,
        "_maxGoal": entry["maxGoal"], "typeQuest": entry["number"]}}
    return json.dumps(doc, indent=2) + "\n"


def files():
    return {quest_config_path(e["kind"]): quest_config_text(e) for tier in QUEST_TIERS for e in QUESTS[tier]}


@prefab("daily_quests")
def prefab_daily_quests():
    # The container first: its saver reads the saved flags before the slots draw.
    d = Doc()
    root = d.obj("DailyQuests")
    slots, quests = [], []
    for tier_index, tier in enumerate(QUEST_TIERS):
        slot = d.obj(tier, root)
        candidates = []
        for entry in QUESTS[tier]:
            config = asset(quest_config_path(entry["kind"]))
            goal_fields = {"_dailyQuestConfig": config}
            goal_fields.update(entry.get("goalFields", {}))
            goal = d.comp(entry["goal"], goal_fields)
            quest = d.comp(entry["quest"], {"dailyQuestConfig": config, "goalQuest": ref(goal["id"])})
            d.obj(entry["kind"], slot, components=[quest, goal])
            candidates.append(ref(quest["id"]))
        quests.extend(candidates)
        generator = d.comp("GeneratorQuest", {"_dailyQuests": candidates})
        active = d.comp("ActiveQuest", {"_generatorQuest": ref(generator["id"]), "typeActiveDailyQuest": tier_index})
        d.add(slot, generator, active)
        slots.append(ref(active["id"]))
    d.add(root, d.comp("ContainerDailyQuests", {
        "_simpleActiveQuest": slots[0], "_mediumActiveQuest": slots[1], "_heavyActiveQuest": slots[2],
        "_activeQuests": slots}),
        d.comp("TimeUpdaterDailyQuests", {"_updateCooldownTime": TUNING["questResetHours"]}),
        d.comp("QuestsSaver", {"_quests": quests}))
    return d


def ui_daily(d, panels, game):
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
