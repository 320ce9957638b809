#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

// The settings button's warning badge about the community link.
class SettingButtonViewer : public engine::Behaviour {
public:
    engine::Ptr<engine::Image> _warningImageInSetting;

    void Start() override;
    void EnableWarningImages(bool value);
};
