#pragma once
#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/routines/Coroutine.h"
#include "toolkit/ColorAnimationHandler.h"

// Entry point of the fades: finds or creates the handler. Forms without a duration take one second;
// forms without animateChildren fade the whole tree below the target.
class ColorAnimation {
public:
    using Action = std::function<void()>;

    static ::ColorAnimationHandler* ColorAnimationHandler();

    static engine::Coroutine AnimateAlpha(engine::Component* target, float destinationAlpha, float duration, bool destroy,
                                          float initialDelay, Action postExecuteAction);
    static engine::Coroutine AnimateAlpha(engine::Component* target, float destinationAlpha, Action postExecuteAction = {});
    static engine::Coroutine AnimateAlpha(engine::Component* target, float destinationAlpha, float duration,
                                          Action postExecuteAction);
    static engine::Coroutine AnimateAlpha(engine::Component* target, float destinationAlpha, float duration,
                                          bool animateChildren, Action postExecuteAction);
    static engine::Coroutine AnimateAlpha(engine::Component* target, float destinationAlpha, float duration,
                                          float initialDelay, Action postExecuteAction);
    static engine::Coroutine AnimateAlpha(engine::Component* target, float destinationAlpha, float duration,
                                          const engine::AnimationCurve& curve, Action postExecuteAction);

    static engine::Coroutine AnimateColor(engine::Component* target, engine::Color targetColor);
    static engine::Coroutine AnimateColor(engine::Component* target, engine::Color targetColor, float duration,
                                          Action postExecuteAction);
    static engine::Coroutine AnimateColor(engine::Component* target, engine::Color targetColor, float duration,
                                          bool animateChildren, Action postExecuteAction);
    static engine::Coroutine AnimateColor(engine::Component* target, engine::Color targetColor, float duration,
                                          float initialDelay, Action postExecuteAction);

    static void StopAllAlphaAnimations(const engine::Component* component);
    static void StopAllColorAnimations(const engine::Component* component);

    static inline engine::Ptr<::ColorAnimationHandler> colorAnimationHandler;

private:
    static constexpr float kDefaultDuration = 1.0f;
};
