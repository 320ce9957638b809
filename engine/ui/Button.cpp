/*
 * Pointer clicks and calls from code both end in Press, which holds the one interactable check
 * before onClick is invoked.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) Press();
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

ISLE_TYPE(Button) { type.Base<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press); }

}  // namespace engine
