"""The island's pieces: ground blocks, pumps, the lift, the shops, the idle tower and the dock."""
import math

from .data import TUNING
from .doc import (CELL_WIDTH, FLOOR_HEIGHT, GROUND_LAYER, SHARD_COLUMNS, SHARD_ROWS, Doc, asset, look,
                  material_path, ref, shape)
from .materials import GROUND_MATERIALS, OIL_MATERIALS
from .registry import prefab


@prefab("ground_block")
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
          d.comp("RandomizeGemsSpawn", {"floorNumber": 1, "IndexMaterial": 0, "gemsOnGround": TUNING["gemsByDepth"][0]}))
    return d


def pipe_arc(start, count):
    """The pump pipe's points, bent as the pipe tool bends them: a quarter arc about z from the start."""
    step = math.radians(90 // count)
    points = [list(start)]
    vx, vy = 0.0, start[1]
    for _ in range(1, count):
        points.append([round(start[0] + vx, 4), round(vy, 4), round(start[2], 4)])
        vx, vy = vx * math.cos(step) - vy * math.sin(step), vx * math.sin(step) + vy * math.cos(step)
    return points


@prefab("oil_pump")
def prefab_oil_pump():
    # The pump volume and its pool are siblings: the pump finds the pool among its parent's children.
    # The body stands behind the character's line (towards the back wall), so it never hides it.
    d = Doc()
    hole = d.obj("PumpHole")
    trigger = d.obj("Trigger", hole)
    body = d.obj("Body", trigger, position=[0, -0.5, 1.0], components=[d.comp("PumpVisualController")])
    part_shapes = (("Base", "Cube", [1.0, 0.5, 0.8]), ("Tower", "Cylinder", [0.35, 0.3, 0.35]),
                   ("Head", "Cube", [0.8, 0.3, 0.4]))
    parts, renderers = [], []
    for i, (name, mesh, scale) in enumerate(part_shapes):
        comps = look(d, mesh, "pump")
        renderers.append(comps[1]["id"])
        parts.append(d.obj(name, body, position=[0, 0.6 * i, 0], scale=scale, components=comps))
    # The pipe bends from the head down into the hole.
    start = [0.45, 1.2, 0]
    pipe = d.obj("Pipe", body, components=[
        d.comp("LineRenderer", {"sharedMaterials": [asset(material_path("pump"))], "widthMultiplier": 0.12,
                                "useWorldSpace": False, "positions": pipe_arc(start, 10)}),
        d.comp("LineRendererOilPump", {"startPoint": start, "countPointLine": 10}),
    ])
    del pipe
    # The oil flow between the pump and the character: grows with the stock while it pumps.
    flow = d.obj("Flow", trigger, position=[0, 0.2, 0.5], scale=[0, 0, 0])
    shape(d, "Stream", flow, "Cylinder", OIL_MATERIALS[0], [0, 0, 0], [0.15, 0.6, 0.15])
    # The badge over the pump: green with the stock left, red once it is dry. Its count is a text in the
    # world (drawn only where 3D text is).
    badge = d.obj("Badge", trigger, position=[0, FLOOR_HEIGHT / 2 - 0.9, 0.4])
    green = shape(d, "Green", badge, "Cube", "badge_green", [0, 0, 0], [0.9, 0.4, 0.05])
    red = d.obj("Red", badge, active=False, scale=[0.9, 0.4, 0.05], components=look(d, "Cube", "badge_red"))
    count = d.obj("Count", badge, position=[0, 0, -0.05], components=[
        d.comp("Text", {"text": "0", "fontSize": 24, "alignment": 4, "raycastTarget": False})])
    d.add(trigger,
          d.comp("BoxCollider", {"isTrigger": True, "size": [CELL_WIDTH, FLOOR_HEIGHT - 1, 3]}),
          d.comp("OilPumpTrigger", {"HoleIndex": 0, "IndexOil": 0, "floorNumber": 1, "parent": ref(body),
                                    "listPartPump": [ref(p) for p in parts], "flowEffect": ref(flow),
                                    "model": [ref(r) for r in renderers],
                                    "shadow": asset(material_path("pump_shadow"))}),
          d.comp("OnPlayerTrigger"))
    d.add(badge, d.comp("OilCheckMark", {"pump": ref(trigger), "textCount": ref(count),
                                         "greenBackground": ref(green), "redBackground": ref(red)}))
    d.obj("Pool", hole, position=[0, -1.4, 0], components=[
        d.comp("MeshRenderer", {"sharedMaterials": [asset(material_path(OIL_MATERIALS[0]))]}),
        d.comp("BoxMeshCreator", {"waveHeight": 0.05, "speed": 1.0, "waveLength": 1.0, "randomHeight": 0.02,
                                  "randomSpeed": 0.5}),
    ])
    return d


@prefab("lift")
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



def prefab_base_point(name, size, material, *kinds):
    d = Doc()
    root = d.obj(name, components=[d.comp("BoxCollider", {"isTrigger": True, "size": size}),
                                   *(d.comp(kind) for kind in kinds)])
    shape(d, "Pad", root, "Cube", material, [0, 0.02, 0], [size[0], 0.04, size[2]])
    return d


@prefab("oil_shop")
def prefab_oil_shop():
    d = Doc()
    root = d.obj("OilShop")
    shape(d, "Tank", root, "Cylinder", "oil_shop", [0, 1.0, 1.2], [1.6, 1.0, 1.6])
    cap = d.obj("TankCap", root, position=[0, 2.5, 0])
    exit_point = d.obj("ExitPoint", root, position=[0, 2.2, 0])
    d.add(root, d.comp("BoxCollider", {"isTrigger": True, "size": [3, 3, 3]}),
          d.comp("OilShopTrigger", {"exitPoint": ref(exit_point), "tankCap": ref(cap)}), d.comp("OnPlayerTrigger"))
    return d


@prefab("gem_shop")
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


@prefab("money")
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


# The idle tower's looks, in order (every fifth level switches to the next): a cap on the tower head.
# A look's parts grow to a y scale of 0.01, so each part holds its shape 100 times as tall.
TOWER_LOOKS = (("Look 1", "Cube", "idle_tower", [0.9, 0.4, 0.9]),
               ("Look 2", "Cylinder", "gem_shop", [1.0, 0.35, 1.0]),
               ("Look 3", "Sphere", "guide", [1.1, 0.9, 1.1]))
TOWER_LOOK_SAVE_ID = 5101


def tower_tank(d, name, parent, x):
    """A glass tank beside the tower: holder > stand > tank with its glass and its liquid mesh."""
    holder = d.obj(name, parent, position=[x, 0, 0.5])
    stand = d.obj("Stand", holder)
    shape(d, "Legs", stand, "Cube", "dock", [0, 0.25, 0], [1.0, 0.5, 1.0])
    tank = d.obj("Tank", stand, position=[0, 1.3, 0])
    shape(d, "Glass", tank, "Cube", "tank_glass", [0, 0, 0], [1.0, 1.6, 1.0])
    liquid = d.obj("Oil", tank, scale=[0.9, 1.5, 0.9], components=[
        *look(d, "Cube", "oil_0"),
        d.comp("IdleIncomeTankOil", {"waveHeight": 0.05, "randomHeight": 0.01}),
    ])
    return holder, tank, liquid


@prefab("idle_tower")
def prefab_idle_tower():
    # The root is the collection zone around the tower; the panel zone is the pad in front of it. The tank
    # object (the liquid's grandparent) is hidden until the tower is bought; the second tank shows only for
    # a doubled offline income.
    d = Doc()
    root = d.obj("IdleTower")
    shape(d, "Foundation", root, "Cube", "rock", [0, 0.02, 0.5], [3.0, 0.04, 3.0])
    tower = d.obj("Tower", root, active=False)
    parts = [shape(d, "Base", tower, "Cylinder", "idle_tower", [0, 0.4, 0.5], [1.6, 0.4, 1.6]),
             shape(d, "Column", tower, "Cylinder", "idle_tower", [0, 1.6, 0.5], [0.9, 0.8, 0.9]),
             shape(d, "Head", tower, "Cube", "pump", [0, 2.7, 0.5], [1.4, 0.3, 1.4])]
    tank_object, _, liquid = tower_tank(d, "TankFrame", root, 2.3)
    d.find(tank_object)["active"] = False
    second, second_tank, second_liquid = tower_tank(d, "SecondTank", root, -2.3)
    d.add(second_tank, d.comp("BoxCollider", {"isTrigger": True, "size": [1.6, 3, 1.6]}),
          d.comp("IdleIncomeX2", {"boxMeshCreator": ref(second_liquid), "tank": ref(liquid)}))
    del second
    looks = d.obj("Looks", root, position=[0, 2.85, 0.5])
    for i, (name, mesh, material, size) in enumerate(TOWER_LOOKS):
        look_object = d.obj(name, looks)
        part = d.obj("Cap", look_object, scale=[1, 0.01, 1])
        shape(d, "Shape", part, mesh, material, [0, size[1] * 50, 0], [size[0], size[1] * 100, size[2]])
        save = d.comp("Save", {"_id": TOWER_LOOK_SAVE_ID + i})
        d.add(look_object, save, d.comp("SkinIncome", {"_save": ref(save["id"]), "_parts": [ref(part)],
                                                       "Info": {"IsActive": i == 0}}))
    zone = d.obj("PanelZone", root, position=[0, 0, -2.5], components=[
        d.comp("BoxCollider", {"isTrigger": True, "size": [2, 3, 2], "center": [0, 1.5, 0]})])
    shape(d, "Pad", zone, "Cube", "mine_upgrade", [0, 0.02, 0], [2, 0.04, 2])
    d.obj("SoundZone", root, position=[0, 1, 0.5], components=[
        d.comp("SphereCollider", {"isTrigger": True, "radius": 4}),
        d.comp("IdleIncomeSound", {"multiplyScale": 8})])
    trigger = d.comp("IdleIncomeTrigger", {"pumpPartAnimation": [ref(p) for p in parts], "tank": ref(liquid),
                                           "_tankOnbj": ref(tank_object), "OilIndex": 0})
    d.add(root, d.comp("BoxCollider", {"isTrigger": True, "size": [3, 3, 3], "center": [0, 1.5, 0.5]}), trigger)
    d.add(zone, d.comp("IdleIncomeOpenPanelTrigger", {"income": ref(root)}))
    return d


@prefab("dock")
def prefab_dock():
    d = Doc()
    root = d.obj("Dock")
    shape(d, "Planks", root, "Cube", "dock", [0, -0.1, -1.5], [3, 0.2, 4])
    exit_point = d.obj("FirstExitPoint", root, position=[0, 0, -2])
    ship = d.obj("Ship", root, position=[0, 0, -4])
    # The seat on deck rides with the ship (not with the model, which rocks).
    ship_point = d.obj("ShipPoint", ship, position=[-3, 0.6, -1])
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


@prefab("tool_shop")
def prefab_tool_shop():
    d = Doc()
    root = d.obj("ToolShop", components=[d.comp("BoxCollider", {"isTrigger": True, "size": [3, 3, 3]}),
                                         d.comp("ToolsShopTrigger"), d.comp("OnPlayerTrigger")])
    shape(d, "Hut", root, "Cube", "tool_shop", [0, 1.0, 1.6], [2.4, 2.0, 1.2])
    shape(d, "Roof", root, "Cube", "oil_shop", [0, 2.1, 1.6], [2.8, 0.2, 1.6])
    return d


prefab("mine_upgrade")(lambda: prefab_base_point("MineUpgrade", [2, 3, 2], "mine_upgrade", "MineUpgradeTrigger"))
prefab("mine_entrance")(lambda: prefab_base_point("MineEntrance", [2, 3, 2], "mine_entrance"))
