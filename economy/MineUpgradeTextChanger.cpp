/*
 * Replaces the caption once at start when the setting asks for it; otherwise the text set
 * beforehand stays.
 */
#include "economy/MineUpgradeTextChanger.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"

ISLE_TYPE(MineUpgradeTextChanger) {
    type.Base<engine::Behaviour>()
        .Field("text", &MineUpgradeTextChanger::text)
        .Field("newText", &MineUpgradeTextChanger::newText);
}

void MineUpgradeTextChanger::Start() {
    if (ABSettings::IsChangeTextOnMineUpgrade() && text) text->text = newText;
}
