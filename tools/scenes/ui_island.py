"""The island's UI tree: game screen, panels and overlays, each section a function in tree order."""
from . import pets, quests
from .boosters import BOOSTERS
from .doc import Doc, component, ref
from .registry import prefab
from .ui_kit import button, label, panel, price_button, show_hide, ui_obj


def ui_start(d, panels):
    # Start screen: the first move (a key, a tap, the joystick) hides it; presses go through to the joystick.
    start = panel(d, "StartPanel", panels, [0, 0, 0, 0.35])
    label(d, "Tap", start, "Tap to play", pos=(0, -300), key="start.tap", font_size=48)
    d.add(start, d.comp("CanvasGroup", {"blocksRaycasts": False}), d.comp("StartPanel", {"isScale": True}))


def ui_game_screen(d, panels):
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
    return game


def ui_first_hint(d, game):
    # First island's hint: fades in after a few seconds, the first touch hides it.
    hint_group = d.comp("CanvasGroup", {"alpha": 0, "blocksRaycasts": False})
    first_hint = ui_obj(d, "TutorialHint", game, (0.5, 0.5), (0.5, 0.5), pos=(0, 300), size=(800, 120),
                        extra=[d.comp("Image", {"color": [0, 0, 0, 0.5], "raycastTarget": False}), hint_group])
    label(d, "Text", first_hint, "Drag the joystick below to walk\nor use WASD or the arrow keys", size=(780, 110), font_size=34,
          key="hint.move")
    d.add(first_hint, d.comp("TutorialCharacter", {"group": ref(hint_group["id"])}))


def ui_hud_buttons(d, game):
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


def ui_take_booster(d, panels):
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


def ui_settings(d, panels, game):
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
        component(d, switch, "Button")["fields"]["onClick"][0]["target"] = ref(switch)  # its own component
    button(d, "Okay", settings_back, "OK", "hint.ok", settings, "SetActive", pos=(0, -230), size=(300, 100),
           argument=False)
    d.add(settings, d.comp("SettingsController"))
    badge = ui_obj(d, "Badge", game, size=(30, 30), active=False)
    settings_button = button(d, "SettingsButton", game, "Settings", "settings.title", settings, "SetActive",
                             pos=(-110, -300), size=(180, 90), argument=True, anchor=(1, 1))
    d.add(badge, d.comp("Image", {"color": [0.9, 0.2, 0.2, 1], "raycastTarget": False}))
    d.add(settings_button, d.comp("SettingButtonViewer", {"_warningImageInSetting": ref(badge)}))


def ui_pump(d, panels):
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


def ui_tool_shop(d, panels):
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


def ui_dock(d, panels):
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


def ui_mine_upgrade(d, panels):
    # The floor upgrade's panel: the next floor for money, on credit when nothing could pay for it, or for
    # a video. Every floor open hides the buy area (the buttons' grandparent).
    floor = panel(d, "MineUpgradePanel", panels, [0.1, 0.1, 0.1, 0.85], active=False, size=(700, 420), full=False)
    back = ui_obj(d, "Background", floor, (0, 0), (1, 1), size=(0, 0))
    # Not localized: the caption changer's cohort renames it for good.
    title = label(d, "Title", back, "Mine upgrade", pos=(0, 150), size=(640, 60), font_size=40)
    d.add(title, d.comp("MineUpgradeTextChanger", {"text": ref(title)}))
    value = label(d, "Caption", back, "", pos=(0, 70), size=(640, 80), font_size=32)
    area = ui_obj(d, "BuyArea", back, (0, 0), (1, 1), size=(0, 0))
    buttons = ui_obj(d, "Buttons", area, pos=(0, -80), size=(640, 140))
    buy, cost = price_button(d, "Buy", buttons, "Open", "floor.open", floor, "OnClickUpgradeMine", pos=(-150, 0))
    credit, credit_cost = price_button(d, "Credit", buttons, "On credit", "floor.on_credit", floor,
                                       "OnClickCreditButton", pos=(-150, 0))
    d.find(credit)["active"] = False
    reward = button(d, "Reward", buttons, "Watch a video", "reward.watch", floor, "OnClickRewardButton",
                    pos=(170, 0), size=(260, 120))
    show_hide(d, floor, back)
    d.add(floor, d.comp("MineUpgradePanel", {
        "value": ref(value), "costUpgrade": ref(cost), "costCreditUpgrade": ref(credit_cost),
        "buttonBuy": ref(buy), "buttonCreditBuy": ref(credit), "buttonReward": ref(reward),
        "textDefaultBuy": "floor.buy", "textOnCreditBuyLevel": "floor.credit", "textOnAllFloorOpen": "floor.all_open"}))


def ui_idle_income(d, panels):
    # The idle tower's panel: buys the tower, then its levels, for money or for a video.
    idle = panel(d, "IdleIncomePanel", panels, [0.1, 0.1, 0.1, 0.85], active=False, size=(700, 420), full=False)
    back = ui_obj(d, "Background", idle, (0, 0), (1, 1), size=(0, 0))
    label(d, "Title", back, "Oil tower", pos=(0, 150), size=(640, 60), key="idle.title", font_size=40)
    value = label(d, "Caption", back, "", pos=(0, 70), size=(640, 80), font_size=32)
    buy, cost = price_button(d, "Buy", back, "Buy", "idle.buy", idle, "OnClickUpgradeButton", pos=(-150, -80))
    reward = button(d, "Reward", back, "Watch a video", "reward.watch", idle, "OnClickRewardButton",
                    pos=(170, -80), size=(260, 120))
    show_hide(d, idle, back)
    d.add(idle, d.comp("IdleIncomePanel", {
        "value": ref(value), "costUpgrade": ref(cost), "buttonBuy": ref(buy), "buttonReward": ref(reward),
        "textFirstBuy": "idle.first_buy", "textIdleIncome": "idle.income"}))


def ui_hint_dialog(d, panels):
    # Hint dialog: messages, booster hints and the offline income offer.
    hint = panel(d, "HintDialog", panels, [0.1, 0.1, 0.1, 0.85], active=False, size=(800, 420), full=False)
    hint_back = ui_obj(d, "Background", hint, (0, 0), (1, 1), size=(0, 0))
    message = label(d, "Message", hint_back, "", pos=(0, 60), size=(760, 200), font_size=30)
    hints = {n: ui_obj(d, n, hint_back, size=(120, 120), active=False) for n in ("Teleport", "Speed", "Power", "DoubleGem")}
    x2 = ui_obj(d, "IncomeX2", hint_back, pos=(-170, -140), size=(300, 100), active=False,
                extra=[d.comp("Image", {"color": [0.3, 0.8, 0.3, 1]})])
    label(d, "Caption", x2, "x2", size=(300, 100), key="reward.double")
    show_hide(d, hint, hint_back)
    # The dialog covers the middle of the screen: the player closes it.
    button(d, "Okay", hint_back, "OK", "hint.ok", component(d, hint, "ShoHidePanel")["id"], "DisableAnimation",
           pos=(200, -140), size=(240, 100))
    d.add(hint, d.comp("DialogWindow", {
        "teleport": ref(hints["Teleport"]), "speed": ref(hints["Speed"]), "power": ref(hints["Power"]),
        "doubleGem": ref(hints["DoubleGem"]), "message": ref(message), "idleIncomeX2": ref(x2),
        "idleIncomeMessage": "While you were away the tower pumped ",
    }))
    d.add(x2, d.comp("Button", {"onClick": [{"target": ref(hint), "method": "OnClickDoubleIncomeReward"}]}))


def ui_level_complete(d, panels):
    # Island complete: the pumps are dry, the dock waits.
    complete = panel(d, "LevelCompletePanel", panels, [0.1, 0.1, 0.1, 0.0], active=False, size=(700, 120), full=False)
    complete_back = ui_obj(d, "Background", complete, (0, 0), (1, 1), size=(0, 0),
                           extra=[d.comp("Image", {"color": [0.1, 0.1, 0.1, 0.7], "raycastTarget": False})])
    label(d, "Message", complete_back, "The pumps are dry: head for the dock", size=(680, 100), font_size=30,
          key="dock.level_complete")
    show_hide(d, complete, complete_back)
    d.add(complete, d.comp("LevelComplitePanel"))
    placement = component(d, complete, "RectTransform")["fields"]
    placement["anchorMin"] = placement["anchorMax"] = [0.5, 1]
    placement["anchoredPosition"] = [0, -320]
    component(d, complete, "Image")["fields"]["raycastTarget"] = False


def ui_end(d, panels):
    # End screen: the island's end or the character's defeat; a tap closes it.
    end = panel(d, "EndPanel", panels, [0, 0, 0, 0.6])
    win = label(d, "Win", end, "Island complete!", pos=(0, 200), key="end.title", font_size=56)
    death = label(d, "Death", end, "", pos=(0, 100), font_size=40)
    end_panel = d.comp("EndPanel", {"win": ref(win), "death": ref(death)})
    d.add(end, d.comp("CanvasGroup"), end_panel,
          d.comp("Button", {"onClick": [{"target": ref(end_panel["id"]), "method": "OnClickPanel"}]}))


def ui_fader(d, root):
    fader = panel(d, "ScreenFader", root, [1, 1, 1, 1])
    d.add(fader, d.comp("ScreenFader", {"background": ref(fader)}))
    component(d, fader, "Image")["fields"]["raycastTarget"] = False


@prefab("ui_island")
def prefab_ui_island():
    d = Doc()
    root = d.obj("UI", components=[
        d.comp("Canvas", {"sortingOrder": 0}),
        d.comp("CanvasScaler", {"uiScaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}),
        d.comp("PanelController"),
    ])
    d.obj("EventSystem", root, components=[d.comp("EventSystem")])
    panels = ui_obj(d, "Panels", root, (0, 0), (1, 1), size=(0, 0))
    ui_start(d, panels)
    game = ui_game_screen(d, panels)
    ui_first_hint(d, game)
    ui_hud_buttons(d, game)
    ui_take_booster(d, panels)
    ui_settings(d, panels, game)
    quests.ui_daily(d, panels, game)
    pets.ui_pets(d, panels, game)
    ui_pump(d, panels)
    ui_tool_shop(d, panels)
    ui_dock(d, panels)
    ui_mine_upgrade(d, panels)
    ui_idle_income(d, panels)
    ui_hint_dialog(d, panels)
    ui_level_complete(d, panels)
    ui_end(d, panels)
    ui_fader(d, root)
    return d


@prefab("ui_loader")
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
