#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

// The settings button's warning badge about the community link.
class SettingButtonViewer : public engine::Behaviour {
public:
    // Set once the player has seen the community link's badge (the community button writes it).
    static constexpr const char* kWarningDiscordKey = "WarningDiscord";

    engine::Ptr<engine::Image> _warningImageInSetting;

    void Start() override;
    void EnableWarningImages(bool value);
};
