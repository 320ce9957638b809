#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/DevMenu.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/CameraFollow.h"
#include "game/IEnvironmentPanel.h"
#include "shell/IDebugSettings.h"

// The developer camera panel: sliders for the follow camera's angle and distance, and a switch to a
// developer offset. Also offered to the desktop front's developer GUI.
class DebugCamera : public engine::Behaviour, public IEnvironmentPanel, public IDebugSettings {
public:
    static constexpr const char* kDevPanelTitle = "Developer camera";

    engine::Ptr<CameraFollow> camera;
    engine::Vector3 cameraOffset;
    engine::Ptr<engine::Slider> sliderAngle, sliderDistance;
    engine::Ptr<engine::Text> volumeAngle, volumeDistance;

    std::optional<CameraSettings> defaultSettings, currentSettings;
    engine::Vector3 defaultOffset;

    void InitPanel() override;
    void OnChangeSlider();
    void EnableSettings() override;
    void DisableSettings() override;

private:
    void ShowValues();
    void RegisterDevPanel();

    engine::DevMenu::Handle devPanel;
};
