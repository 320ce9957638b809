/*
 * Sets the size and model of the balloon from GameController::GameBalonLevel. ABSettings picks one
 * of two modes: a single model that grows up to a limit, or a row of models in doubleBalon that
 * take turns and grow within each turn. Start makes the initial choice and UpgradeScaleBalon
 * repeats it for the live instance, both through Refresh, which works everything out afresh from
 * the level.
 */
#include "economy/BalonVisualController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"
#include "game/GameController.h"
#include "game/GameSettings.h"

ISLE_TYPE(BalonObjectController) {
    type.Base<engine::Behaviour>()
        .Field("defaultScale", &BalonObjectController::defaultScale)
        .Method("SetDefaultScale", &BalonObjectController::SetDefaultScale);
}
ISLE_TYPE(BalonVisualController) {
    type.Base<engine::Behaviour>()
        .Field("balon", &BalonVisualController::balon)
        .Field("doubleBalon", &BalonVisualController::doubleBalon)
        .Field("levelChangeSKin", &BalonVisualController::levelChangeSKin);
}

// Records the current scale as the base that Refresh multiplies in the changing-model mode. Call
// it while the model has its resting scale, or growth already applied would be counted again.
void BalonObjectController::SetDefaultScale() { defaultScale = transform()->localScale(); }

namespace {
void Show(const engine::Ptr<BalonObjectController>& b, bool show) {
    if (b) b->gameObject()->SetActive(show);
}
}  // namespace

// Does nothing when no instance exists, so callers need not check for one.
void BalonVisualController::UpgradeScaleBalon() {
    if (auto* c = Instance()) c->Refresh();
}

void BalonVisualController::Start() {
    isDoubleBalon = true;
    if (!ABSettings::IsChangeVisualBalon()) {
        if (!balon.empty()) Show(balon[0], false);
        if (!doubleBalon.empty()) Show(doubleBalon[0], true);
    }
    Refresh();
}

void BalonVisualController::Refresh() {
    const int level = GameController::GameBalonLevel;
    const float maxScale = GameSettings::MaxBalonScale();
    if (!ABSettings::IsChangeVisualBalon()) {
        // The upper bound is raised to at least 0 because std::clamp requires low <= high. With a
        // multiplier of 0.5 and a limit of 3, level 4 gives c = 2 and scale 1.2, while level 10 is
        // capped at c = 3 and scale 1.3.
        const float c = std::clamp(GameSettings::MultiplyBalonScale() * static_cast<float>(level), 0.0f, std::max(0.0f, maxScale));
        const engine::Vector3 s = engine::Vector3::one() * (1 + 0.1f * c);
        // This mode scales from one and ignores defaultScale.
        if (!balon.empty() && balon[0]) balon[0]->transform()->SetLocalScale(s);
        if (!doubleBalon.empty() && doubleBalon[0]) doubleBalon[0]->transform()->SetLocalScale(s);
        return;
    }
    for (const auto& b : balon) Show(b, false);
    // No models or no level step: nothing to choose between.
    if (doubleBalon.empty() || levelChangeSKin <= 0) return;
    const int count = static_cast<int>(doubleBalon.size());
    // Models repeat once the list runs out. With a step of 5 and three models, level 12 gives 12 /
    // 5 = 2, the last model, and level 17 gives 3 % 3 = 0, the first again.
    currentIndexSkin = (level / levelChangeSKin) % count;
    for (int i = 0; i < count; ++i) Show(doubleBalon[i], i == currentIndexSkin);
    const auto& shown = doubleBalon[currentIndexSkin];
    if (!shown) return;
    const float fraction = static_cast<float>(level % levelChangeSKin) / static_cast<float>(levelChangeSKin);
    // Growth restarts with each model. At level 17 with a step of 5 the fraction is 0.4; with
    // maxScale 3 the Lerp gives 1.8, so the model is 1.18 times its default scale.
    shown->transform()->SetLocalScale(shown->defaultScale * (1 + 0.1f * engine::Mathf::Lerp(1, maxScale, fraction)));
}
