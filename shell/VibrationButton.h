/*
 * Declares a button that toggles vibration and shows the state through a shadow.
 */
#pragma once
#include "engine/math/Color.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Image.h"
#include "game/IEnvironmentPanel.h"

// The settings screen's vibration switch; the choice is kept under "vibration".
class VibrationButton : public engine::Behaviour, public IEnvironmentPanel {
public:
    static constexpr const char* saveKey = "vibration";

    // Shadow colour while vibration is off, half-transparent black by default; while it is on the
    // shadow is fully clear.
    engine::Color onDisableVibration{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Ptr<engine::Image> shadow;

    void InitPanel() override;
    void Start() override;
    void OnEnable() override;
    void OnClickButton();

private:
    engine::Color ShadowColor() const;
    void TweenShadow();
};
