/*
 * Finds the root canvases of the current world in draw order and rebuilds their layout when
 * rendering. Get creates the system on demand, while the static queries work without adding one.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/SmallSort.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Needs a current world, as the system is stored there.
UiSystem& UiSystem::Get() {
    auto* w = World::Current();
    auto* s = w->GetSystem<UiSystem>();
    return s ? *s : *w->AddSystem<UiSystem>();
}

Vector2 UiSystem::ScreenSize() {
    if (auto* w = World::Current())
        if (auto* s = w->GetSystem<UiSystem>(); s && s->screenOverride_) {
            const Vector2 v = *s->screenOverride_;
            // An override of 0 x 0 reads as 1 x 1, which keeps divisions by the size defined.
            return {std::max(1.0f, v.x), std::max(1.0f, v.y)};
        }
    return {float(std::max(1, Screen::width())), float(std::max(1, Screen::height()))};
}

std::vector<Canvas*> UiSystem::RootCanvases() {
    std::vector<Canvas*> out;
    RootCanvases(out);
    return out;
}

void UiSystem::RootCanvases(std::vector<Canvas*>& out) {
    // Cleared before the world check, so no world gives an empty list, not stale entries.
    out.clear();
    World* w = World::Current();
    if (!w) return;
    w->FindObjectsOfType(out);
    std::erase_if(out, [](Canvas* c) { return !c->enabled() || !c->isRootCanvas(); });
    // Being stable, the sort keeps the found order among canvases of equal sortingOrder.
    StableSortSmall(out, [](const Canvas* c) { return c->sortingOrder; });
}

void UiSystem::Render() {
    RootCanvases(canvases_);
    for (Canvas* c : canvases_)
        if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

void UiSystem::OnActivating(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) rt->SyncSelf();
}

}  // namespace engine
