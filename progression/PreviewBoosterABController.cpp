/*
 * Switches a panel to its booster preview look: in the preview cohort the background gets its new
 * height, the default texts are disabled and the preview objects activated, while outside it the
 * panel stays as laid out.
 */
#include "progression/PreviewBoosterABController.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"

ISLE_TYPE(PreviewBoosterABController) {
    type.Base<engine::Behaviour>()
        .Field("newHeight", &PreviewBoosterABController::newHeight)
        .Field("background", &PreviewBoosterABController::background)
        .Field("defaultText", &PreviewBoosterABController::defaultText)
        .Field("previewBooster", &PreviewBoosterABController::previewBooster);
}

void PreviewBoosterABController::InitPanel() {
    if (!ABSettings::IsBoosterPreview()) return;
    if (background) background->sizeDelta.y = newHeight;
    for (const auto& t : defaultText)
        if (t) t->SetEnabled(false);
    for (const auto& o : previewBooster)
        if (o) o->SetActive(true);
}
