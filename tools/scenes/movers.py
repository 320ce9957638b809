"""The mine's movers besides the shaft lift: the staircase up to the base and the cabin lift. They stand
at the west end of floor 1, past the shaft, away from the base's walks."""
from .doc import FLOOR_HEIGHT, Doc, ref, shape
from .registry import prefab

# Where the movers stand (x of the base and of floor 1 below it) and how far west floor 1 runs for them.
MOVER_X = -13.0
BAY_END_X = -15.2


def landing(d, parent, name, position, move, exits, size):
    obj = d.obj(name, parent, position=position, components=[d.comp("BoxCollider", {"isTrigger": True, "size": size})])
    shape(d, "Step", obj, "Cube", "mine_upgrade", [0, 0.02, 0], [1.0, 0.04, 1.0])
    points = [d.obj(f"Exit {i + 1}", parent, position=p) for i, p in enumerate(exits)]
    d.add(obj, d.comp("StairsTriggerEnter", {"VectorMove": move, "exitPoint": [ref(p) for p in points]}))
    return obj


@prefab("stairs_up")
def prefab_stairs_up():
    # The staircase between floor 1 (its foot) and the base (its head), placed at floor 1's height so the
    # head stands FLOOR_HEIGHT above. Standing on the head rides down, on the foot rides up; the zone
    # around the head switches the game between the base and the mine at the base's height.
    d = Doc()
    root = d.obj("StairsUp")
    box = d.obj("Box", root, position=[0, 0, 0])
    shape(d, "Platform", box, "Cube", "lift", [0, -0.05, 0], [1.2, 0.1, 1.2])
    top = FLOOR_HEIGHT
    landing(d, root, "Head", [0, top, 0], 1, [[1.2, top, 0]], [1.0, 1.0, 1.0])
    landing(d, root, "Foot", [0, 0, 0], -1, [[1.4, 0, 0]], [1.0, 1.0, 1.0])
    # The zone holds the head and its exit: the character comes up into it and walks out east, the way
    # it came in (in the mine view it walks along the floor's line only).
    d.obj("ModeZone", root, position=[0.55, top, 0], components=[
        d.comp("BoxCollider", {"isTrigger": True, "size": [2.1, 3, 1.6], "center": [0, 1.5, 0]}),
        d.comp("ChangeGameTypeTrigger")])
    d.add(root, d.comp("StairController", {"stairBox": ref(box), "_isUpIslandStair": True}))
    return d


@prefab("cabin_lift")
def prefab_cabin_lift():
    # A cabin between the base and floor 1: push down in it on the base, up in it on floor 1. The call
    # points beside its stops bring it to the character's stop.
    d = Doc()
    root = d.obj("CabinLift")
    stops = [d.obj("Stop Base", root, position=[0, FLOOR_HEIGHT, 0]), d.obj("Stop Floor", root, position=[0, 0, 0])]
    cabin = d.obj("Cabin", root, position=[0, FLOOR_HEIGHT, 0], components=[
        d.comp("BoxCollider", {"isTrigger": True, "size": [1.4, 2.0, 1.4], "center": [0, 1.0, 0]}),
        d.comp("Rigidbody", {"isKinematic": True, "useGravity": False}),
        d.comp("OnPlayerTrigger")])
    shape(d, "Floor", cabin, "Cube", "lift", [0, -0.05, 0], [1.5, 0.1, 1.5])
    shape(d, "Roof", cabin, "Cube", "lift", [0, 2.3, 0], [1.5, 0.1, 1.5])
    calls = []
    for i, y in enumerate((FLOOR_HEIGHT, 0)):
        call = d.obj(f"Call {i + 1}", root, position=[-1.4, y, 0], components=[
            d.comp("BoxCollider", {"isTrigger": True, "size": [0.8, 2, 1.4], "center": [0, 1, 0]}),
            d.comp("OnPlayerTrigger")])
        calls.append(call)
    d.add(root, d.comp("MineLiftController", {"trigger": ref(cabin), "changeCameraBase": True,
                                              "floorPoint": [ref(s) for s in stops], "cabin": ref(cabin),
                                              "liftInvokers": [ref(c) for c in calls]}))
    return d
