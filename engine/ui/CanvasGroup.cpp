/*
 * Combines the enabled groups on an object and its ancestors in one upward walk. Alphas multiply,
 * while a flag holds only if no visited group turns it off. Without groups the results are 1 and
 * true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {
// Visits the live groups from the object upwards, stopping after one that ignores its parents;
// the visitor returns false to stop early.
template <class F>
void ForEachGroup(const GameObject* object, F&& visit) {
    for (const GameObject* go = object; go; go = go->ParentObject()) {
        bool stop = false;
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g)) return;
            // Only noted here, so the other groups on the same object still count before the walk
            // ends.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Clamping first keeps a group from raising the total: 0.5 under a parent at 3 stays 0.5.
        a *= Mathf::Clamp01(g.alpha);
        return true;
    });
    return a;
}

bool CanvasGroup::Interactable(const GameObject* object) {
    bool result = true;
    // The assignment doubles as the visitor's answer, so the first false is both kept as the
    // result and ends the walk.
    ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.blocksRaycasts; });
    return result;
}

ISLE_TYPE(CanvasGroup) {
    type.Base<Behaviour>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
