/*
 * Decides whether a control may react to input: its own switch, its active and enabled state and
 * its canvas groups must all agree.
 */
#include "engine/ui/Selectable.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::Interactable(gameObject());
}

ISLE_TYPE(Selectable) {
    type.Base<Behaviour>().Field("interactable", &Selectable::interactable).Field("targetGraphic", &Selectable::targetGraphic);
}

}  // namespace engine
