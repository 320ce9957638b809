"""The module gallery: one of each module-kit component with its settings asset, in a scene of its own
(content/scenes/module_gallery.json) that no island and not the loader lists. Settings assets go to
content/settings/modules/."""
import json

from .doc import Doc, asset, look, material_path, ref
from .registry import prefab
from .ui_kit import ui_obj

GALLERY_SCENE = "scenes/module_gallery.json"


def settings_path(name):
    return "settings/modules/" + name + ".json"


def flat(value):
    return [[0, value], [1, value]]


LINEAR = [[0, 0, 1, 1], [1, 1, 1, 1]]

# Settings assets by file name: type and designer values.
SETTINGS = {
    "magnet": ("MagnetSettings", {"radius": 2.5, "attractingForceInCenter": 6, "reachedCenterThreshold": 0.2,
                                  "attractingForceByDistFromCenterCurve": flat(1)}),
    "auto_torque": ("AutoTorqueSettings", {"axisToSpinAround": [0, 1, 0], "autoSetRotationConstraints": True,
                                           "constraintPosition": True, "maxAngularVelocity": 3, "torquePerSec": 20}),
    "clamp_speed": ("ClampRigidbodySpeedSettings", {"maxSpeed": 4}),
    "trajectory": ("TrajectorySettings", {"pointsAmountToSimulate": 40, "timeStepBetweenPoints": 0.05,
                                          "showLandingPoint": True, "lerpDotsMaterialAlpha": True,
                                          "lerpAlphaCurve": [[0, 1], [1, 0.2]],
                                          "dotPrefab": {"prefab": "prefabs/gallery_dot.json"},
                                          "landingPointCursorPrefab": {"prefab": "prefabs/gallery_dot.json"}}),
    "steps_on_tap": ("RotateByStepsOnTapSettings", {"distanceBetweenLegs": 1, "torquePerSec": 5,
                                                    "maxAngularVelocity": 4, "axisToSpinAround": [0, 1, 0]}),
    "drag_input": ("DragInputSettings", {"minInchesThresholdToInvokeEvent": 0.01}),
    "swype_input": ("SwypeInputSettings", {"inchesThresholdToInvokeEvent": 0.3}),
    "joystick_spheres": ("JoystickSphereTriggersSettings", {"maxDistFromCenter": 1.5, "baseSphereRadius": 0.8,
                                                            "innerMovingSphereRadius": 0.3}),
    "rotate_by_input": ("RotateByInputSettings", {"trackHorizontalDrag": True, "degreesPerFingerHorizontalInch": 90,
                                                  "limitMaxYRotation": True, "yRotationMaxAbsValue": 60}),
    "chasing_camera": ("ChasingCameraSettings", {"lerpParamT": 0.1, "offsetFromTarget": [0, 4, -12],
                                                 "fieldOfView": 50, "rotation": [15, 0, 0]}),
    "chasing_camera_steps": ("ChasingCameraSettings", {"lerpParamT": 0.2, "offsetFromTarget": [0, 4, -12],
                                                       "useLateFixedUpdate": True}),
    "mesh_bender": ("MeshBenderSettings", {"minBendPercent": 0, "maxBendPercent": 1, "maxCurvature": 2,
                                           "bendLength": 2, "initialBendPercent": 1, "straightenTime": 3,
                                           "autoStraightenCurve": LINEAR}),
    "objects_grid": ("ObjectsGridSettings", {"columnsCount": 3, "rowsCount": 2, "offsetX": 0.8,
                                             "secondAxisOffset": 0.8, "secondAxisOfOffset": [0, 0, 1],
                                             "gridOffset": [-6, 0, 4],
                                             "prefabToInstantiate": {"prefab": "prefabs/gallery_dot.json"}}),
    "spawn_count": ("ScriptableInt", {"valueToInitOnSceneLoad": 5, "value": 5}),
    "objects_spawner": ("ObjectsSpawnerSettings", {"autoStartSpawn": True, "delayBeforeSpawn": 0.5,
                                                   "prefabToSpawn": {"prefab": "prefabs/gallery_dot.json"},
                                                   "amountToSpawnSOReadWrite": asset("settings/modules/spawn_count.json"),
                                                   "spawnIntervalsCurve": flat(0.4)}),
    "children_swapper": ("ChildrenSwapperSettings", {"layerMaskToSwap": 1 << 9, "autoReplaceOnStart": True,
                                                     "prefabToInstantiateInstead": {"prefab": "prefabs/gallery_dot.json"}}),
    "materials_provider": ("MaterialsProvider", {"materials": [asset(material_path("gem_0")),
                                                               asset(material_path("gem_1"))]}),
    "shared_point": ("ScriptableVector3", {"valueToInitOnSceneLoad": [6, 1, 4], "value": [6, 1, 4]}),
}


def settings_files():
    return {settings_path(name): json.dumps({"type": t, "fields": f}, indent=2) + "\n"
            for name, (t, f) in SETTINGS.items()}


def s(name):
    return asset(settings_path(name))


@prefab("gallery_dot")
def gallery_dot():
    d = Doc()
    d.obj("Dot", scale=[0.2, 0.2, 0.2], components=look(d, "Sphere", "gem_2") + [d.comp("AlphaAnimatedMesh")])
    return d


def body(d, name, position, extra=(), material="rock", mesh="Cube"):
    return d.obj(name, position=position, components=look(d, mesh, material) + [
        d.comp("Rigidbody", {"useGravity": False}), d.comp("BoxCollider"), *extra])


def scene_gallery():
    d = Doc()
    d.obj("Light", rotation=[50, -30, 0], components=[d.comp("Light", {"type": 1, "intensity": 1.1})])
    target = d.obj("Target", position=[0, 0, 0], components=look(d, "Sphere", "character") + [
        d.comp("MovementDirectionTracker"), d.comp("ObjectsInSphereTracker", {"sphereRadius": 3}),
        d.comp("LineRenderer", {"widthMultiplier": 0.1}),
        d.comp("SmoothTrail", {"prevPointsAmount": 8, "splineInterpolationValue": 3, "trailSimplifyValue": 0.01,
                               "lerpMaskX": flat(1), "lerpMaskY": flat(1), "lerpMaskZ": flat(1)})])
    d.find(target)["components"][-1]["fields"]["trailRenderer"] = ref(target)
    d.add(target, d.comp("RotateByInput", {"settings": s("rotate_by_input"), "targetTransform": ref(target)}))
    camera = d.obj("Main Camera", tag="MainCamera", position=[0, 4, -12], rotation=[15, 0, 0], components=[
        d.comp("Camera", {"clearFlags": 2, "backgroundColor": [0.1, 0.12, 0.18, 1]}), d.comp("NoFog")])
    d.add(camera, d.comp("TransformChasingCamera", {"defaultSettings": s("chasing_camera"),
                                                    "alternativeSettings": s("chasing_camera_steps"),
                                                    "targetTransform": ref(target)}))
    d.obj("Point Chaser", components=[d.comp("RefVector3ChasingCamera", {"defaultSettings": s("chasing_camera")})])
    d.obj("Shared Point Chaser", components=[d.comp("ScriptableVector3ChasingCamera", {
        "defaultSettings": s("chasing_camera"), "targetScriptableVector3": s("shared_point")})])

    magnet = d.obj("Magnet", position=[-4, 0, 0], components=[d.comp("SphereCollider", {"isTrigger": True})])
    d.add(magnet, d.comp("Magnet", {"settings": s("magnet"), "collider": ref(magnet)}))
    body(d, "Spinner", [4, 0, 0], [d.comp("AutoTorque", {"settings": s("auto_torque")})])
    body(d, "Capped", [-2, 2, 0], [d.comp("ClampRigidbodySpeed", {"clampRigidbodySpeedSettings": s("clamp_speed")}),
                                   d.comp("MaxDepenetrationVelocity", {"maxDepenetrationVelocity": 2})])
    body(d, "Stepper", [2, 2, 0], [d.comp("RotateByStepsOnTap", {"settings": s("steps_on_tap")})])
    d.obj("Trajectory", position=[-6, 1, -2], components=[d.comp("Trajectory", {"settings": s("trajectory")})])

    drag = d.obj("Drag Input", components=[d.comp("DragInputController", {"settings": s("drag_input")})])
    d.obj("Swype Input", components=[d.comp("SwypeInputController", {"settings": s("swype_input")})])
    d.obj("World Touch", components=[d.comp("WorldTouchInputController")])
    joystick = d.obj("Sphere Joystick", position=[0, -2, 0], components=[d.comp("SphereCollider", {"isTrigger": True})])
    inner = d.obj("Inner Sphere", joystick, components=look(d, "Sphere", "gem_1") + [
        d.comp("SphereCollider", {"isTrigger": True})])
    d.add(joystick, d.comp("JoystickSphereTriggers", {"settings": s("joystick_spheres"),
                                                      "dragInputController": ref(drag),
                                                      "baseSphere": ref(joystick), "movingInnerSphere": ref(inner)}))

    rod = d.obj("Bent Rod", position=[6, -1, 0], scale=[0.3, 2, 0.3], components=look(d, "Cube", "pump"))
    d.obj("Mesh Bender", position=[6, -2, 0], components=[d.comp("MeshBender", {
        "settings": s("mesh_bender"), "meshesToBend": [{"ref": rod}]})])
    d.obj("Grid", components=[d.comp("ObjectsGrid", {"settings": s("objects_grid")})])
    d.obj("Spawner", position=[-6, 3, 2], components=[d.comp("ObjectsSpawner", {"settings": s("objects_spawner")})])
    swapper = d.obj("Swapper", position=[6, 3, 2])
    for i in range(2):
        d.obj("Old", swapper, position=[i * 0.6, 0, 0], layer=9, components=look(d, "Cube", "rock"))
    d.add(swapper, d.comp("ChildrenSwapper", {"settings": s("children_swapper")}))
    for i, kind in enumerate(["AssignCurrentMaterialOnAwake", "AssignNextMaterialOnAwake"]):
        d.obj(kind, position=[-1 + 2 * i, -3, 2], scale=[0.6, 0.6, 0.6], components=look(d, "Cube", "rock") + [
            d.comp(kind, {"materialsProvider": s("materials_provider")})])
    d.obj("Shared Position", components=look(d, "Sphere", "gem_0") + [
        d.comp("RepeatPosition", {"positionToRepeatSORead": s("shared_point")})])
    d.obj("Animated", position=[0, 0, 6], components=[
        d.comp("Animator", {"controller": asset("animators/stickman.json")}), d.comp("RandomAnimationStartTime")])
    d.obj("Drawn Mesh", position=[0, 3, 0], components=[d.comp("MeshData", {
        "mesh": asset("builtin/Cube"), "material": asset(material_path("oil_shop")), "interpolate": True})])
    d.obj("Debug Drawer", components=[d.comp("DebugDrawer")])
    d.obj("Progress", position=[-3, 3, 0], components=look(d, "Quad", "money") + [
        d.comp("RadialProgressBar", {"fillAmount": 0.6})])
    d.obj("Colour Changer", position=[3, 3, 0], components=look(d, "Sphere", "water") + [
        d.comp("MaterialColorChanger", {"colorChangeSpeed": 0.5, "colorGradient": {
            "colorKeys": [{"color": [1, 0.3, 0.2, 1], "time": 0}, {"color": [0.2, 0.5, 1, 1], "time": 1}]}})])
    sparks = d.obj("Sparks", position=[0, 5, 0], components=[d.comp("ParticleSystem")])
    d.obj("Particles", components=[d.comp("ParticlesContainer", {"particleSystems": [{"ref": sparks}]})])
    d.obj("Offline Time", components=[d.comp("OfflineTimeTracker")])
    d.obj("Timer", components=[d.comp("Timer", {"id": "Gallery"})])
    d.obj("Ratio", position=[0, -4, 0], components=[d.comp("TransformRatioController", {"InitialLocalScale": [1, 0.5]})])

    ui = d.obj("UI", components=[
        d.comp("Canvas", {"sortingOrder": 0}),
        d.comp("CanvasScaler", {"uiScaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5})])
    d.obj("EventSystem", ui, components=[d.comp("EventSystem")])
    ui_obj(d, "Pop Button", ui, pos=(-300, -800), size=(200, 100), extra=[
        d.comp("Image", {"color": [0.98, 0.72, 0.15, 1]}), d.comp("Button"), d.comp("ButtonPopupOnClick")])
    ui_obj(d, "Sprite Toggle", ui, pos=(-60, -800), size=(120, 120), extra=[
        d.comp("Image", {"color": [0.4, 0.8, 0.4, 1]}), d.comp("Toggle"), d.comp("ButtonSpriteSwapper")])
    ui_obj(d, "Link Button", ui, pos=(160, -800), size=(200, 100), extra=[
        d.comp("Image", {"color": [0.3, 0.5, 0.9, 1]}), d.comp("Button"),
        d.comp("OpenURLButton", {"url": "https://example.org/"})])
    text = ui_obj(d, "Links", ui, pos=(0, 800), size=(800, 80), extra=[
        d.comp("Text", {"text": "<link=\"https://example.org/\">A link</link>", "fontSize": 40, "alignment": 4})])
    d.add(text, d.comp("OpenHyperlinks", {"text": {"ref": text}}))
    cursor = ui_obj(d, "Cursor", ui, size=(60, 60), extra=[d.comp("Image", {"color": [1, 1, 1, 0.8]}),
                                                           d.comp("AlphaAnimatedImage")])
    d.add(cursor, d.comp("CursorMover", {"cursorImage": {"ref": cursor}}))
    return d
