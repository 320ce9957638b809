"""Enemies the breaking ground may let out: a prefab and settings per kind, and the island's factory."""
import json

from .data import TUNING
from .doc import ENEMY_LAYER, PLAYER_LAYER, Doc, asset, material_path, prefab_path, ref, shape
from .registry import prefab

# Kind number, speeds, blows to kill and body size of each kind.
ENEMIES = TUNING["enemies"]

def enemy_prefab_name(kind):
    return "enemy_" + kind


def enemy_config_path(kind):
    return "settings/enemies/" + kind + ".json"


def enemy_stats_path(kind):
    # The spawned enemy's own copy of its settings, without the prefab: settings and prefab may not
    # refer to each other.
    return "settings/enemies/" + kind + "_stats.json"


def prefab_enemy(kind):
    size = ENEMIES[kind]["size"]
    d = Doc()
    root = d.obj("Enemy", layer=ENEMY_LAYER)
    enemy = d.comp("Enemy", {"_config": asset(enemy_stats_path(kind))})
    d.add(root,
          d.comp("Rigidbody", {"isKinematic": True, "useGravity": False}),
          d.comp("SphereCollider", {"isTrigger": True, "radius": size, "center": [0, size, 0]}),
          enemy, d.comp("EnemyMover"), d.comp("EnemyAnimation"),
          d.comp("EnemyStateMachine", {"_enemy": ref(enemy["id"]), "_layerPlayer": 1 << PLAYER_LAYER}))
    model = d.obj("Model", root, components=[d.comp("Animator", {"controller": asset("animators/enemy.json")})])
    d.obj("Body", model, position=[0, size, 0], scale=[2 * size, 1.4 * size, 2 * size], components=[
        d.comp("MeshFilter", {"sharedMesh": asset("builtin/Sphere")}),
        d.comp("SkinnedMeshRenderer", {"sharedMesh": asset("builtin/Sphere"),
                                       "sharedMaterials": [asset(material_path("enemy_" + kind))]}),
    ])
    for side in (-1, 1):
        shape(d, f"Eye {'L' if side < 0 else 'R'}", model, "Sphere", "character",
              [0.35 * size * side, 1.4 * size, 0.8 * size], [0.25 * size, 0.25 * size, 0.1])
    return d


def enemy_config_text(kind, with_prefab=True):
    e = ENEMIES[kind]
    fields = {"_prefabEnemy": {"prefab": prefab_path(enemy_prefab_name(kind))}} if with_prefab else {}
    fields.update({"_typeEnemy": e["kind"], "_moveSpeed": e["moveSpeed"], "_attackSpeed": e["attackSpeed"],
                   "_health": e["health"]})
    return json.dumps({"type": "ConfigEnemy", "fields": fields}, indent=2) + "\n"


def enemy_factory_text():
    doc = {"type": "FactoryEnemies", "fields": {
        "_configBeetle": asset(enemy_config_path("spider")), "_configBlue": asset(enemy_config_path("blue")),
        "_configRed": asset(enemy_config_path("red"))}}
    return json.dumps(doc, indent=2) + "\n"


for _kind in ENEMIES:
    prefab(enemy_prefab_name(_kind))(lambda kind=_kind: prefab_enemy(kind))


def files():
    out = {}
    for kind in ENEMIES:
        out[enemy_config_path(kind)] = enemy_config_text(kind)
        out[enemy_stats_path(kind)] = enemy_config_text(kind, with_prefab=False)
    out["settings/enemies/factory.json"] = enemy_factory_text()
    return out
