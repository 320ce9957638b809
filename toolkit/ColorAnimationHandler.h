#pragma once
#include <functional>
#include <optional>
#include <unordered_map>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"

// Runs the alpha and colour fades: one running fade of each kind per target; a new one replaces it.
// Lives across scene loads; a second handler destroys its own object.
class ColorAnimationHandler : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    // Running fade routine by the target's instance id.
    using Animations = std::unordered_map<int, engine::Coroutine>;

    void Awake() override;
    void OnDestroy() override;

    engine::Coroutine AnimateAlpha(engine::Component* target, float alpha, float duration, bool animateChildren,
                                   bool destroy, float initialDelay, const engine::AnimationCurve* animationCurve,
                                   Action action);
    engine::Coroutine AnimateColor(engine::Component* target, engine::Color color, float duration, bool animateChildren,
                                   bool destroy, float initialDelay, Action action);
    void StopAlphaAnimations(const engine::Component* component) { StopAnimations(component, currentAlphaAnimations); }
    void StopColorAnimations(const engine::Component* component) { StopAnimations(component, currentColorAnimations); }
    void StopAnimations(const engine::Component* component, Animations& animations);

    static inline engine::Ptr<ColorAnimationHandler> instance;
    Animations currentAlphaAnimations;
    Animations currentColorAnimations;

private:
    enum class Kind { Alpha, Color };
    struct Fade {
        Kind kind;
        engine::Color value;  // the alpha fade uses value.a
        float duration;
        bool animateChildren;
        bool destroy;
        float initialDelay;
        std::optional<engine::AnimationCurve> curve;
        Action action;
    };
    engine::Coroutine Animate(engine::Component* target, Fade fade);
    engine::Routine FadeRoutine(engine::Ptr<engine::Component> target, int targetId, Fade fade);
    Animations& MapOf(Kind kind) { return kind == Kind::Alpha ? currentAlphaAnimations : currentColorAnimations; }
};
