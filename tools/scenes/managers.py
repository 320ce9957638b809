"""The island's managers: balance tables, flags, cohorts, stores and the sound managers."""
from .data import TUNING
from .doc import Doc, asset
from .registry import prefab
from .sounds import SOUND_CLIPS, sound_fields


@prefab("managers")
def prefab_managers():
    d = Doc()
    d.obj("Managers", components=[
        d.comp("GameSettings", TUNING["gameSettings"]),
        d.comp("ABSettings"),
        d.comp("ABManager", {"ABVersions": [asset("settings/cohorts/cohort_a.json"),
                                            asset("settings/cohorts/cohort_b.json"),
                                            asset("settings/cohorts/cohort_control.json")]}),
        d.comp("InventoryController"),
        d.comp("GameSettingsSetter"),
        d.comp("RemoteManager"),
    ])
    d.obj("Sounds", d.objects[0]["id"], components=[d.comp(m, sound_fields(m)) for m in SOUND_CLIPS])
    return d

