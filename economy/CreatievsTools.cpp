/*
 * Drives the showcase panels and their upgrade buttons. CreatievsToolsSettings holds the chosen
 * panel type and shows the matching panel; CreatievsBalonUpgrader asks it for that type to decide
 * whether the balloon starts hidden. The two OnClick handlers then swap objects: one replaces the
 * pick with the balloon and pump, the other raises the pick level and shows the upgraded pick.
 * Object references left unset are skipped.
 */
#include "economy/CreatievsTools.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "game/MinerGround.h"

ISLE_TYPE(CreatievsToolsSettings) {
    type.Base<engine::Behaviour>()
        .Field("type", &CreatievsToolsSettings::type)
        .Field("defaultPanel", &CreatievsToolsSettings::defaultPanel)
        .Field("hummerPanel", &CreatievsToolsSettings::hummerPanel)
        .Field("balonPanel", &CreatievsToolsSettings::balonPanel);
}
ISLE_TYPE(CreatievsBalonUpgrader) {
    type.Base<engine::Behaviour>()
        .Field("balonSpine", &CreatievsBalonUpgrader::balonSpine)
        .Field("pump", &CreatievsBalonUpgrader::pump)
        .Field("pick", &CreatievsBalonUpgrader::pick)
        .Method("OnClick", &CreatievsBalonUpgrader::OnClick);
}
ISLE_TYPE(CreatievsPickUpgrader) {
    type.Base<engine::Behaviour>()
        .Field("defaultPick", &CreatievsPickUpgrader::defaultPick)
        .Field("upgradePick", &CreatievsPickUpgrader::upgradePick)
        .Method("OnClick", &CreatievsPickUpgrader::OnClick);
}

namespace {
void Show(const engine::Ptr<engine::GameObject>& o, bool show) {
    if (o) o->SetActive(show);
}
}  // namespace

// Falls back to Default when the scene has no settings object, so callers can ask in any scene.
ToolsPanelType CreatievsToolsSettings::GetType() {
    const auto* s = Instance();
    return s ? s->type : ToolsPanelType::Default;
}

void CreatievsToolsSettings::Start() {
    Show(defaultPanel, type == ToolsPanelType::Default);
    Show(hummerPanel, type == ToolsPanelType::Hummer);
    Show(balonPanel, type == ToolsPanelType::Balon);
}

// Null when there is no upgrader in the scene or its pump is unset, so callers must check.
engine::GameObject* CreatievsBalonUpgrader::Pump() {
    const auto* s = Instance();
    return s ? s->pump.get() : nullptr;
}

void CreatievsBalonUpgrader::InitPanel() { Start(); }

void CreatievsBalonUpgrader::Start() {
    // For the other panel types balonSpine keeps whatever state the scene gave it.
    if (CreatievsToolsSettings::GetType() == ToolsPanelType::Balon) Show(balonSpine, false);
}

void CreatievsBalonUpgrader::OnClick() {
    Show(balonSpine, true);
    Show(pump, true);
    Show(pick, false);
    // The pick has just been deactivated, so the search passes true to include inactive objects.
    // Disabling the miner stops the component itself, which may sit on a parent that stays active.
    if (pick)
        if (auto* miner = pick->GetComponentInParent<MinerGround>(true)) miner->SetEnabled(false);
}

void CreatievsPickUpgrader::OnClick() {
    // Each pass overwrites the damage, so the last level counts: from level 3 the passes set
    // levels 4 to 8 and the damage of 8 remains. Without a detector the level still rises.
    for (int i = 0; i < 5; ++i) {
        GameController::GamePickLevel += 1;
        if (GroundDetector* detector = MinerGround::Detector())
            detector->damage = GameSettings::GetPick(GameController::GamePickLevel).ProductionUpgrade;
    }
    Show(defaultPick, false);
    Show(upgradePick, true);
}
