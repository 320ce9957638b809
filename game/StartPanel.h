#pragma once
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// The tap-to-start panel; its text pulses until it is tapped.
class StartPanel : public engine::Behaviour {
public:
    bool isScale = false;

    void Awake() override;
    void OnClickHidePanel();

private:
    void Pulse(float to);

    engine::Ptr<engine::CanvasGroup> canvas;
    engine::Ptr<engine::RectTransform> textRectTransform;
};
