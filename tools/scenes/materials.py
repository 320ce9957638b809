"""Material files written to content/materials/: colour and texture tiling from the tuning values."""
import json

from .data import TUNING
from .doc import material_path

MATERIALS = TUNING["materials"]
TILED = TUNING["tiledMaterials"]
GROUND_MATERIALS = ["ground_0", "ground_1", "ground_2", "ground_3"]
OIL_MATERIALS = ["oil_0", "oil_1", "oil_2"]
GEM_MATERIALS = ["gem_0", "gem_1", "gem_2"]


def material_text(name):
    fields = {"shader": "Standard", "color": MATERIALS[name], "mainTextureScale": TILED.get(name, [1, 1])}
    return json.dumps({"type": "Material", "fields": fields}, indent=2) + "\n"


def files():
    return {material_path(name): material_text(name) for name in MATERIALS}
