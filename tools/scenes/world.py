"""The island's pieces: ground blocks, pumps, the lift, the shops, the idle tower and the dock."""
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


@prefab("oil_pump")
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



def prefab_base_point(name, size, material):
    d = Doc()
    root = d.obj(name, components=[d.comp("BoxCollider", {"isTrigger": True, "size": size})])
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


@prefab("idle_tower")
def prefab_idle_tower():
    d = Doc()
    root = d.obj("IdleTower", components=[
        d.comp("BoxCollider", {"isTrigger": True, "size": [3, 3, 3]}),
        d.comp("IdleIncomeTrigger"),
    ])
    shape(d, "Tower", root, "Cylinder", "idle_tower", [0, 1.5, 1.5], [1.2, 1.5, 1.2])
    d.obj("Tank", root, position=[0, 2, 0], components=[d.comp("IdleIncomeTankOil")])
    return d


@prefab("dock")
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


@prefab("tool_shop")
def prefab_tool_shop():
    d = Doc()
    root = d.obj("ToolShop", components=[d.comp("BoxCollider", {"isTrigger": True, "size": [3, 3, 3]}),
                                         d.comp("ToolsShopTrigger"), d.comp("OnPlayerTrigger")])
    shape(d, "Hut", root, "Cube", "tool_shop", [0, 1.0, 1.6], [2.4, 2.0, 1.2])
    shape(d, "Roof", root, "Cube", "oil_shop", [0, 2.1, 1.6], [2.8, 0.2, 1.6])
    return d


prefab("mine_upgrade")(lambda: prefab_base_point("MineUpgrade", [2, 3, 2], "mine_upgrade"))
prefab("mine_entrance")(lambda: prefab_base_point("MineEntrance", [2, 3, 2], "mine_entrance"))
