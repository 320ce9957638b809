#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Coroutine.h"
#include "engine/ui/Button.h"

// A button that pops on click: its scale goes back to where it started, then tweens by the curve
// towards the start plus scaleToAddOnClick on each axis.
class ButtonPopupOnClick : public engine::Behaviour {
public:
    float scaleToAddOnClick = 0.25f;
    float animationTime = 0.075f;
    engine::AnimationCurve animationCurve;
    engine::Ptr<engine::Button> button;
    engine::Coroutine tween;
    engine::Vector3 initialScale{1.0f, 1.0f, 1.0f};

    float AnimationTime() const { return animationTime; }
    engine::Button* Button() const { return button.get(); }
    void OnButtonClick();

    void Awake() override;
    void Start() override;
};
