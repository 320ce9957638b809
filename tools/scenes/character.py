"""The character with its picks and hit spheres, the gems it drops, and the camera rig that follows it."""
from .doc import ENEMY_LAYER, GROUND_LAYER, PLAYER_LAYER, Doc, asset, look, prefab_path, ref, shape
from .materials import GEM_MATERIALS
from .registry import prefab


@prefab("player")
def prefab_player():
    d = Doc()
    root = d.obj("Player", tag="Player", layer=PLAYER_LAYER)
    model = d.obj("Model", root)
    shape(d, "Body", model, "Capsule", "character", [0, 0.75, 0], [0.5, 0.55, 0.4])
    spine = d.obj("Spine", model, position=[0, 1.3, -0.15])
    # The hand holds the pick the hit sphere follows: in front of the body, low enough for the bottom shards.
    hand = d.obj("Hand", model, position=[0, 0.7, 0.45])
    d.obj("Head", model, position=[0, 1.7, 0], scale=[0.45, 0.45, 0.45], components=look(d, "Sphere", "character"))
    # The lamp on the forehead: the lifts switch it on for the mine and off on the base.
    lamp = d.obj("Lamp", model, position=[0, 1.85, 0.2])
    light = d.obj("Light", lamp, active=False, components=[
        d.comp("Light", {"type": 2, "color": [1.0, 0.92, 0.7, 1], "intensity": 1.2, "range": 6})])
    glow = d.obj("Glow", lamp, active=False, scale=[0.12, 0.12, 0.12], components=look(d, "Sphere", "guide"))
    d.add(lamp, d.comp("FlashLight", {"_light": ref(light), "_flashEffect": ref(glow)}))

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
    place_balloon(d, root)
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


# The double tank's looks on the character's back, one for every five tank levels: jar size and cap.
DOUBLE_JARS = (("Double 1", [0.3, 0.5, 0.3], "pick"), ("Double 2", [0.34, 0.6, 0.34], "lift"),
               ("Double 3", [0.38, 0.7, 0.38], "gem_2"))


def jar(d, name, parent, x, size, cap):
    """A glass jar with its cap and the oil inside; the oil's object."""
    holder = d.obj(name, parent, position=[x, 0, 0])
    shape(d, "Glass", holder, "Cube", "tank_glass", [0, 0, 0], size)
    shape(d, "Cap", holder, "Cube", cap, [0, size[1] / 2 + 0.04, 0], [size[0] * 1.1, 0.08, size[2] * 1.1])
    return d.obj("Oil", holder, scale=[size[0] * 0.9, size[1] * 0.95, size[2] * 0.9],
                 components=look(d, "Cube", "oil_0"))


def place_balloon(d, root):
    """The tank on the character's back: the single jar and the double jar's looks; the liquid follows the
    carried oil (the single jar's own renderer, the double jar's two renderers sharing one mesh)."""
    balloon = d.obj("Balloon", root, position=[0, 1.1, -0.4])
    single = d.obj("Single", balloon)
    oil = jar(d, "Jar", single, 0, [0.36, 0.55, 0.36], "pick")
    d.add(oil, d.comp("JarWavesChanger", {"waves": {"waveHeight": 0.05}}))
    d.add(single, d.comp("BalonObjectController"))
    doubles = []
    for name, size, cap in DOUBLE_JARS:
        double = d.obj(name, balloon, active=name == DOUBLE_JARS[0][0])
        oils = [jar(d, side, double, x, size, cap) for side, x in (("Left", -size[0] * 0.6), ("Right", size[0] * 0.6))]
        d.add(double, d.comp("BalonObjectController"),
              d.comp("DoubleJarWavesChanger", {"waves": {"waveHeight": 0.05},
                                               "meshesRenderers": [ref(o) for o in oils]}))
        doubles.append(double)
    d.add(balloon, d.comp("BalonVisualController", {"balon": [ref(single)], "doubleBalon": [ref(o) for o in doubles],
                                                    "levelChangeSKin": 5}))




def prefab_gem_pickup(index):
    # A gem knocked out of the character: it can be picked up again a moment later.
    d = Doc()
    root = d.obj("GemPickup", components=[d.comp("SphereCollider", {"isTrigger": True, "radius": 0.4}),
                                          d.comp("GemDropped", {"_indexGem": index})])
    shape(d, "Gem", root, "Cube", GEM_MATERIALS[index], [0, 0.2, 0], [0.25, 0.25, 0.25], rotation=[45, 0, 45])
    return d


@prefab("camera_rig")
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


for _i in range(len(GEM_MATERIALS)):
    prefab(f"gem_pickup_{_i}")(lambda i=_i: prefab_gem_pickup(i))
