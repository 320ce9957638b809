#include "toolkit/ColorAnimation.h"

#include "toolkit/FindOrCreate.h"

ColorAnimationHandler* ColorAnimation::ColorAnimationHandler() {
    return Utilities::FindOrCreate(colorAnimationHandler, "ColorAnimationHandler");
}

namespace {

template <class F>
engine::Coroutine WithHandler(F&& f) {
    ColorAnimationHandler* h = ColorAnimation::ColorAnimationHandler();
    return h ? f(*h) : engine::Coroutine{};
}

}  // namespace

engine::Coroutine ColorAnimation::AnimateAlpha(engine::Component* target, float alpha, float duration, bool destroy,
                                               float initialDelay, Action action) {
    return WithHandler([&](::ColorAnimationHandler& h) {
        return h.AnimateAlpha(target, alpha, duration, true, destroy, initialDelay, nullptr, std::move(action));
    });
}

engine::Coroutine ColorAnimation::AnimateAlpha(engine::Component* target, float alpha, Action action) {
    return AnimateAlpha(target, alpha, kDefaultDuration, true, std::move(action));
}

engine::Coroutine ColorAnimation::AnimateAlpha(engine::Component* target, float alpha, float duration, Action action) {
    return AnimateAlpha(target, alpha, duration, true, std::move(action));
}

engine::Coroutine ColorAnimation::AnimateAlpha(engine::Component* target, float alpha, float duration,
                                               bool animateChildren, Action action) {
    return WithHandler([&](::ColorAnimationHandler& h) {
        return h.AnimateAlpha(target, alpha, duration, animateChildren, false, 0, nullptr, std::move(action));
    });
}

engine::Coroutine ColorAnimation::AnimateAlpha(engine::Component* target, float alpha, float duration,
                                               float initialDelay, Action action) {
    return AnimateAlpha(target, alpha, duration, false, initialDelay, std::move(action));
}

engine::Coroutine ColorAnimation::AnimateAlpha(engine::Component* target, float alpha, float duration,
                                               const engine::AnimationCurve& curve, Action action) {
    return WithHandler([&](::ColorAnimationHandler& h) {
        return h.AnimateAlpha(target, alpha, duration, true, false, 0, &curve, std::move(action));
    });
}

engine::Coroutine ColorAnimation::AnimateColor(engine::Component* target, engine::Color color) {
    return AnimateColor(target, color, kDefaultDuration, true, Action{});
}

engine::Coroutine ColorAnimation::AnimateColor(engine::Component* target, engine::Color color, float duration,
                                               Action action) {
    return AnimateColor(target, color, duration, true, std::move(action));
}

engine::Coroutine ColorAnimation::AnimateColor(engine::Component* target, engine::Color color, float duration,
                                               bool animateChildren, Action action) {
    return WithHandler([&](::ColorAnimationHandler& h) {
        return h.AnimateColor(target, color, duration, animateChildren, false, 0, std::move(action));
    });
}

engine::Coroutine ColorAnimation::AnimateColor(engine::Component* target, engine::Color color, float duration,
                                               float initialDelay, Action action) {
    return WithHandler([&](::ColorAnimationHandler& h) {
        return h.AnimateColor(target, color, duration, true, false, initialDelay, std::move(action));
    });
}

void ColorAnimation::StopAllAlphaAnimations(const engine::Component* component) {
    if (::ColorAnimationHandler* h = ColorAnimationHandler()) h->StopAlphaAnimations(component);
}

void ColorAnimation::StopAllColorAnimations(const engine::Component* component) {
    if (::ColorAnimationHandler* h = ColorAnimationHandler()) h->StopColorAnimations(component);
}
