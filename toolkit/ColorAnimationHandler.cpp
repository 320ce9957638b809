#include "toolkit/ColorAnimationHandler.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "toolkit/Renderable.h"

ISLE_TYPE(ColorAnimationHandler) { type.Base<engine::Behaviour>(); }

void ColorAnimationHandler::Awake() {
    if (instance && instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->SetHideFlags(engine::HideFlags::HideInHierarchy);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void ColorAnimationHandler::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void ColorAnimationHandler::StopAnimations(const engine::Component* component, Animations& animations) {
    if (!component) return;
    const auto it = animations.find(component->GetInstanceID());
    if (it == animations.end()) return;
    const engine::Coroutine handle = it->second;
    animations.erase(it);
    StopCoroutine(handle);
}

engine::Coroutine ColorAnimationHandler::AnimateAlpha(engine::Component* target, float alpha, float duration,
                                                      bool animateChildren, bool destroy, float initialDelay,
                                                      const engine::AnimationCurve* animationCurve, Action action) {
    Fade fade{Kind::Alpha, engine::Color(0, 0, 0, alpha), duration, animateChildren, destroy, initialDelay,
              animationCurve ? std::optional(*animationCurve) : std::nullopt, std::move(action)};
    return Animate(target, std::move(fade));
}

engine::Coroutine ColorAnimationHandler::AnimateColor(engine::Component* target, engine::Color color, float duration,
                                                      bool animateChildren, bool destroy, float initialDelay,
                                                      Action action) {
    return Animate(target, {Kind::Color, color, duration, animateChildren, destroy, initialDelay, std::nullopt,
                            std::move(action)});
}

engine::Coroutine ColorAnimationHandler::Animate(engine::Component* target, Fade fade) {
    if (!target) {
        engine::Log::Warning("ColorAnimationHandler: a fade has no target");
        return {};
    }
    Animations& map = MapOf(fade.kind);
    StopAnimations(target, map);
    const int id = target->GetInstanceID();
    engine::Coroutine handle = StartCoroutine(FadeRoutine(engine::Ptr<engine::Component>(target), id, std::move(fade)));
    if (handle.IsRunning()) map[id] = handle;
    return handle;
}

engine::Routine ColorAnimationHandler::FadeRoutine(engine::Ptr<engine::Component> target, int targetId, Fade fade) {
    Animations& map = MapOf(fade.kind);
    // A replaced or stopped fade never gets here, so the entry is this fade's.
    auto finish = [&] {
        map.erase(targetId);
        if (fade.action) fade.action();
    };
    if (fade.initialDelay > 0) co_await engine::WaitForSeconds{fade.initialDelay};
    if (!target) {
        finish();
        co_return;
    }
    struct Element {
        engine::Ptr<Renderable> renderable;
        engine::Color start;
    };
    std::vector<Element> elements;
    if (fade.animateChildren) {
        for (Renderable* r : target->gameObject()->GetComponentsInChildren<Renderable>(true))
            elements.push_back({engine::Ptr<Renderable>(r), r->GetColor()});
    } else if (Renderable* r = target->GetComponent<Renderable>()) {
        elements.push_back({engine::Ptr<Renderable>(r), r->GetColor()});
    } else {
        engine::Log::Error("ColorAnimationHandler: '" + target->gameObject()->name() + "' has no Renderable to fade");
        finish();
        co_return;
    }
    float t = 0;
    for (;;) {
        t = std::min(t + engine::Time::deltaTime(), fade.duration);
        float u = 1;
        if (fade.duration > 0) u = fade.curve ? fade.curve->Evaluate(t / fade.duration) : t / fade.duration;
        u = engine::Mathf::Clamp01(u);
        for (Element& e : elements) {
            Renderable* r = e.renderable.get();
            if (!r) continue;
            engine::Color now = r->GetColor();
            if (fade.kind == Kind::Alpha) {
                const float destination = std::min(fade.value.a, r->UpperBound);
                now.a = e.start.a + (destination - e.start.a) * u;
                r->SetColor(now);
            } else {
                engine::Color from = e.start, to = fade.value;
                from.a = to.a = now.a;
                r->SetColor(engine::Color::Lerp(from, to, u));
            }
        }
        co_await engine::NextFrame{};
        if (!target || !target->gameObject()->activeInHierarchy()) break;
        if (t >= fade.duration) {
            if (fade.destroy) engine::Object::Destroy(target->gameObject());
            break;
        }
    }
    finish();
}
