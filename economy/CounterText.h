#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A HUD number that counts towards each new value of its store and pops its icon when it grows.
class CounterText : public engine::Behaviour {
public:
    static constexpr float kCountTime = 0.5f;

    engine::Ptr<engine::Text> textLabel;
    engine::Ptr<engine::Image> image;
    float scaleToAddOnClick = 0.25f;
    float animationTime = 0.075f;
    engine::AnimationCurve animationCurve;
    engine::Vector3 initialScale = engine::Vector3::one();
    double lastValue = 0;

    // The number shown right now (between lastValue and the target while counting).
    double Shown() const { return shown; }

    void Start() override;
    void SetText(double value);
    void Animation();

    // The icon pop of the HUD numbers and the gem list: the icon's scale is reset to `initial` and
    // tweened towards initial + add on all axes, shaped by the curve when it has keys; without keys it
    // rises and falls back to `initial` within the time. Starting a pop stops the icon's running one.
    static engine::Coroutine PopIcon(engine::Transform* icon, engine::Vector3 initial, float add, float time,
                                     const engine::AnimationCurve& curve);

protected:
    // Subscribes SetText to the store; the store calls it at once with its value.
    virtual void Subscribe() = 0;
    virtual void OnCountFinished() {}

private:
    engine::Routine WriteText(double newValue);

    double shown = 0;
    engine::Coroutine animText;
    engine::Coroutine animImage;
};

// The money counter.
class MoneyText : public CounterText {
protected:
    void Subscribe() override;
};

// The counter of all gems together.
class GemText : public CounterText {
protected:
    void Subscribe() override;
};
