/*
 * Answers a layout group's questions about a child: how large it wants to be, how much spare room
 * it takes and whether to leave it out. Each call asks an enabled LayoutElement on the child
 * first, then falls back to the child's graphics or a default.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
LayoutElement* ElementOf(RectTransform& child) {
    auto* e = child.gameObject()->GetComponent<LayoutElement>();
    return (e && e->enabled()) ? e : nullptr;
}
}  // namespace

float LayoutElement::PreferredSize(RectTransform& child, int axis) {
    if (auto* e = ElementOf(child)) {
        const float pref = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float min = axis == 0 ? e->minWidth : e->minHeight;
        // The minimum can only raise the result: preferred 50 with minimum 80 gives 80, and an
        // unset minimum of -1 changes nothing.
        if (pref >= 0) return std::max(pref, min);
        if (min >= 0) return min;
    }
    // The first enabled graphic that reports 0 or more decides.
    for (const Graphic* g : child.gameObject()->GetComponents<Graphic>())
        if (const float size = g->PreferredSize(axis); g->enabled() && size >= 0) return size;
    return 0.0f;
}

float LayoutElement::FlexibleSize(RectTransform& child, int axis, float fallback) {
    if (auto* e = ElementOf(child)) {
        const float flex = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        // The larger weight wins, so an element's 0 does not cancel a fallback of 1.
        if (flex >= 0) return std::max(flex, fallback);
    }
    return fallback;
}

bool LayoutElement::Ignores(RectTransform& child) {
    auto* e = ElementOf(child);
    return e && e->ignoreLayout;
}

ISLE_TYPE(LayoutElement) {
    type.Base<Behaviour>()
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

}  // namespace engine
