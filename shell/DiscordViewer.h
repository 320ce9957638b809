#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/SettingButtonViewer.h"

// The community-link button: shown with its flag; its attention badge shows during one run only.
class DiscordViewer : public engine::Behaviour {
public:
    static constexpr const char* kWarningKey = SettingButtonViewer::kWarningDiscordKey;

    engine::Ptr<engine::Image> _warningImageInDiscord;

    void Start() override;
};
