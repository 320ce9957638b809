/*
 * Keeps one pick model visible and remembers its index in a static, which outlives the scene's
 * object. Callers go through SetActiveNewPick, which settles the index before SetPickEnable swaps
 * the models.
 */
#include "game/PickVisualController.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"
#include "game/GameController.h"

ISLE_TYPE(PickVisualController) {
    type.Base<engine::Behaviour>()
        .Field("picks", &PickVisualController::picks)
        .Method("SetIndex", &PickVisualController::SetIndex);
}

void PickVisualController::Awake() {
    if (picks.empty()) {
        engine::Log::Warning("PickVisualController " + gameObject()->name() + ": no pick models; pick looks skipped");
        reported = true;
    }
}

engine::Transform* PickVisualController::GetFollow() const {
    return HasPick(0) ? picks[0]->transform() : nullptr;
}

void PickVisualController::SetActiveNewPick(int index) {
    PickVisualController* visual = Instance();
    const int count = visual ? static_cast<int>(visual->picks.size()) : 0;
    if (ABSettings::IsWeaponLevelUp()) {
        if (count == 0) {
            if (visual && !visual->reported) {
                engine::Log::Warning("PickVisualController " + visual->gameObject()->name() + ": no pick models; pick looks skipped");
                visual->reported = true;
            }
            // Leaving here also keeps the modulo below from dividing by zero.
            return;
        }
        // The level replaces the caller's index, one model per 5 levels, starting over at the end.
        // With 4 models, level 17 gives 3 and level 20 gives 0.
        index = (GameController::GamePickLevel / 5) % count;
    }
    if (!visual) {
        lastIndexPick = index;
        return;
    }
    visual->SetPickEnable(index);
}

void PickVisualController::SetPickEnable(int index) {
    // Hidden before lastIndexPick changes, or the old model would stay visible.
    if (HasPick(lastIndexPick)) picks[lastIndexPick]->SetActive(false);
    lastIndexPick = index;
    if (HasPick(index)) picks[index]->SetActive(true);
}

void PickVisualController::SetIndex() {
    SetActiveNewPick(currentIndex);
    ++currentIndex;
}
