#pragma once
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// The tap-to-start panel; its text pulses until the player's first move (a key, a tap or the joystick)
// fades it out. It lets presses through, so a first drag on the joystick already walks.
class StartPanel : public engine::Behaviour {
public:
    bool isScale = false;

    void Awake() override;
    void Update() override;
    void OnClickHidePanel();
    bool hiding() const { return hiding_; }

private:
    void Pulse(float to);

    engine::Ptr<engine::CanvasGroup> canvas;
    engine::Ptr<engine::RectTransform> textRectTransform;
    bool hiding_ = false;
};
