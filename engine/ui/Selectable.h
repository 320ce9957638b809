#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

namespace engine {

class Graphic;

// Base of the controls: an interactable switch, combined with the canvas groups above.
class Selectable : public Behaviour {
public:
    bool interactable = true;
    Ptr<Graphic> targetGraphic;

    // Interactable itself, active and enabled, and not in a non-interactable canvas group.
    bool IsInteractable() const;
};

}  // namespace engine
