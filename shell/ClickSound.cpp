/*
 * Adds a listener to a button's click event that calls a plain function pointer, or logs a warning
 * when there is no button.
 */
#include "shell/ClickSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

void WireClickSound(engine::Behaviour& owner, void (*sound)()) {
    auto* button = owner.GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning(owner.gameObject()->name() + ": no button for its click sound");
        return;
    }
    button->onClick.AddListener(&owner, [sound] { sound(); });
}
