/*
 * Registers TransitionInDiscord by name so that it can be wired to a button, and opens the fixed
 * URL.
 */
#include "shell/DiscordTransitioner.h"

#include "engine/core/Application.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(DiscordTransitioner) {
    type.Base<engine::Behaviour>().Method("TransitionInDiscord", &DiscordTransitioner::TransitionInDiscord);
}

void DiscordTransitioner::TransitionInDiscord() { engine::Application::OpenURL(URL); }
