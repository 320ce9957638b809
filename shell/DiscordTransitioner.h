#pragma once
#include "engine/core/Component.h"

// Opens the community invite link (wired to the community button).
class DiscordTransitioner : public engine::Behaviour {
public:
    static constexpr const char* URL = "https://community.islemine.example/invite";

    void TransitionInDiscord();
};
