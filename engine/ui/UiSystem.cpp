#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSystem& UiSystem::Get() {
    auto* w = World::Current();
    auto* s = w->GetSystem<UiSystem>();
    return s ? *s : *w->AddSystem<UiSystem>();
}

Vector2 UiSystem::ScreenSize() {
    if (auto* w = World::Current())
        if (auto* s = w->GetSystem<UiSystem>(); s && s->screenOverride_) {
            const Vector2 v = *s->screenOverride_;
            return {std::max(1.0f, v.x), std::max(1.0f, v.y)};
        }
    return {float(std::max(1, Screen::width())), float(std::max(1, Screen::height()))};
}

std::vector<Canvas*> UiSystem::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void UiSystem::Render() {
    for (Canvas* c : RootCanvases())
        if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

}  // namespace engine
