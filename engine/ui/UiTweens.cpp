/*
 * Builds tweens for UI components out of small getter and setter pairs. The public functions
 * differ only in the property they read and write and in how they treat the end value; Property
 * does the shared work of checking the target, guarding it with a handle and binding the tween to
 * it.
 */
#include "engine/ui/UiTweens.h"

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/core/Ptr.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::TweenExt {

namespace {

// A value tween of one property of a component, through a checked handle.
template <class T, class C>
TweenHandle Property(const char* name, C* target, T (*get)(const C&), void (*set)(C&, T), T endValue, float duration) {
    // Checked here, before a tween exists, so the name in the log tells which shortcut was called.
    if (!target) {
        Log::Error(std::string(name) + ": no target");
        return {};
    }
    Ptr<C> handle(target);
    // The lambdas hold the handle, not the raw pointer. Once the component is gone, the getter
    // yields a default value and the setter does nothing.
    return Tween::To<T>([handle, get] { return handle ? get(*handle) : T{}; },
                        [handle, set](T v) {
                            if (C* c = handle.get()) set(*c, v);
                        },
                        endValue, duration)
        .SetTarget(target);
}

}  // namespace

TweenHandle DOFade(Graphic* graphic, float endAlpha, float duration) {
    // The template arguments are spelled out because a lambda converts to a function pointer only
    // when the parameter type is already known. Only alpha is written, so red, green and blue can
    // change during the fade.
    return Property<float, Graphic>(
        "DOFade", graphic, [](const Graphic& g) { return g.color.a; }, [](Graphic& g, float a) { g.color.a = a; },
        endAlpha, duration);
}

TweenHandle DOFade(CanvasGroup* group, float endAlpha, float duration) {
    return Property<float, CanvasGroup>(
        "DOFade", group, [](const CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; },
        endAlpha, duration);
}

TweenHandle DOColor(Graphic* graphic, Color endValue, float duration) {
    // Writes alpha too, so it competes with a DOFade running on the same graphic.
    return Property<Color, Graphic>(
        "DOColor", graphic, [](const Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; },
        endValue, duration);
}

TweenHandle DOFillAmount(Image* image, float endValue, float duration) {
    // An end value of 1.5 becomes 1 before the tween starts. Steps go through SetFillAmount rather
    // than the field.
    return Property<float, Image>(
        "DOFillAmount", image, [](const Image& i) { return i.fillAmount; },
        [](Image& i, float v) { i.SetFillAmount(v); }, Mathf::Clamp01(endValue), duration);
}

TweenHandle DOSizeDelta(RectTransform* rect, Vector2 endValue, float duration) {
    return Property<Vector2, RectTransform>(
        "DOSizeDelta", rect, [](const RectTransform& r) { return r.sizeDelta; },
        [](RectTransform& r, Vector2 v) { r.sizeDelta = v; }, endValue, duration);
}

TweenHandle DOAnchorPos(RectTransform* rect, Vector2 endValue, float duration) {
    return Property<Vector2, RectTransform>(
        "DOAnchorPos", rect, [](const RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, Vector2 v) { r.anchoredPosition = v; }, endValue, duration);
}

}  // namespace engine::TweenExt
