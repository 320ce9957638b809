"""The prefabs the content tool writes, by name; modules add theirs with @prefab."""

PREFABS = {}


def prefab(name):
    """Registers a function that builds the prefab content/prefabs/<name>.json."""
    def add(make):
        if name in PREFABS:
            raise SystemExit(f"prefab {name} is defined twice")
        PREFABS[name] = make
        return make
    return add


def find_path(name, path):
    """The object path of a prefab's child, checked against the prefab's tree."""
    doc = PREFABS[name]()
    by_id = {o["id"]: o for o in doc.objects}
    for o in doc.objects:
        chain, p = [], o
        while p.get("parent"):
            chain.append(p["name"])
            p = by_id[p["parent"]]
        if "/".join(reversed(chain)) == path:
            return path
    raise SystemExit(f"prefab {name} has no child {path}")
