/*
 * Shows one of two sprites as the toggle changes. Awake only subscribes, so the image keeps its
 * own sprite until the first change event.
 */
#include "modules/ButtonSpriteSwapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(ButtonSpriteSwapper) {
    type.Base<engine::Behaviour>()
        .Field("toggle", &ButtonSpriteSwapper::toggle)
        .Field("buttonOff", &ButtonSpriteSwapper::buttonOff)
        .Field("buttonOn", &ButtonSpriteSwapper::buttonOn)
        .Method("OnValueChanged", &ButtonSpriteSwapper::OnValueChanged);
}

void ButtonSpriteSwapper::Awake() {
    image = GetComponent<engine::Image>();
    // A toggle assigned in the field wins; one on the same object is the fallback.
    if (!toggle) toggle = GetComponent<engine::Toggle>();
    if (!toggle) {
        engine::Log::Warning("ButtonSpriteSwapper '" + gameObject()->name() + "' has no toggle");
        return;
    }
    toggle->onValueChanged.AddListener(this, [this](bool value) { OnValueChanged(value); });
}

void ButtonSpriteSwapper::OnValueChanged(bool value) {
    // Without an image on the object, changes are ignored silently.
    if (image) image->sprite = value ? buttonOn : buttonOff;
}
