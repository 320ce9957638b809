#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

// The community-link button: shown with its flag; its attention badge shows during one run only.
class DiscordViewer : public engine::Behaviour {
public:
    static constexpr const char* kWarningKey = "WarningDiscord";

    engine::Ptr<engine::Image> _warningImageInDiscord;

    void Start() override;
};
