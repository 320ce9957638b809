"""Scene and prefab documents, and the island's layout constants."""
import json

# Layout of an island, in metres. The base is the surface around the origin; the mine floors are rows
# of cells below it running out along +x from the lift shaft at x = SHAFT_X.
FLOOR_HEIGHT = 4.0
CELL_WIDTH = 2.0
SHAFT_X = 0.0
FIRST_CELL_X = 2.0
GROUND_LAYER = 8
ENEMY_LAYER = 9
PLAYER_LAYER = 10
SHARD_COLUMNS = 4
SHARD_ROWS = 3


def material_path(name):
    return "materials/" + name + ".json"


def prefab_path(name):
    return "prefabs/" + name + ".json"


class Doc:
    """A scene or prefab document under construction; ids are handed out in order."""

    def __init__(self):
        self.objects = []
        self.next_id = 1

    def new_id(self):
        i = self.next_id
        self.next_id += 1
        return i

    def comp(self, type_, fields=None, enabled=None):
        c = {"type": type_, "id": self.new_id()}
        if enabled is not None:
            c["enabled"] = enabled
        if fields:
            c["fields"] = fields
        return c

    def obj(self, name, parent=None, position=None, rotation=None, scale=None, components=(), tag=None,
            layer=None, active=None):
        o = {"id": self.new_id(), "name": name}
        if parent:
            o["parent"] = parent
        if tag:
            o["tag"] = tag
        if layer is not None:
            o["layer"] = layer
        if active is not None:
            o["active"] = active
        if position is not None:
            o["position"] = position
        if rotation is not None:
            o["rotation"] = rotation
        if scale is not None:
            o["scale"] = scale
        if components:
            o["components"] = list(components)
        self.objects.append(o)
        return o["id"]

    def find(self, object_id):
        """An object or prefab instance made earlier."""
        for o in self.objects:
            if o["id"] == object_id:
                return o
        raise KeyError(object_id)

    def add(self, object_id, *components):
        """Adds components to an object made earlier (for fields that refer to its children)."""
        self.find(object_id).setdefault("components", []).extend(components)

    def override(self, instance_id, component, fields, path=None):
        """Adds a component override to a prefab instance made earlier."""
        o = self.find(instance_id)
        entry = {"component": component, "fields": fields}
        if path:
            entry["path"] = path
        o.setdefault("overrides", []).append(entry)

    def prefab(self, path, name=None, parent=None, position=None, overrides=None):
        o = {"id": self.new_id(), "prefab": path}
        if name:
            o["name"] = name
        if parent:
            o["parent"] = parent
        if position is not None:
            o["position"] = position
        if overrides:
            o["overrides"] = overrides
        self.objects.append(o)
        return o["id"]

    def text(self):
        # One object per line: short diffs when a description changes.
        lines = ",\n".join("    " + json.dumps(o, separators=(", ", ": ")) for o in self.objects)
        return '{\n  "objects": [\n' + lines + "\n  ]\n}\n"


def look(doc, mesh, material):
    """A built-in mesh drawn with a material from content/materials/."""
    return [doc.comp("MeshFilter", {"sharedMesh": asset("builtin/" + mesh)}),
            doc.comp("MeshRenderer", {"sharedMaterials": [asset(material_path(material))]})]


def shape(doc, name, parent, mesh, material, position, scale, rotation=None):
    """A child that only draws (built-in meshes bring no collider)."""
    return doc.obj(name, parent, position=position, scale=scale, rotation=rotation,
                   components=look(doc, mesh, material))


def ref(i, path=None):
    r = {"ref": i}
    if path:
        r["path"] = path
    return r


def asset(path):
    return {"asset": path}


def component(doc, object_id, type_):
    """The first component of a type on an object made earlier, to change its fields."""
    return next(c for c in doc.find(object_id).get("components", []) if c["type"] == type_)
