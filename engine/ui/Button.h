#pragma once
#include "engine/reflect/DesignerEvent.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises onClick when clicked with the left button while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    DesignerEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // A click from code (same rule: only while interactable).
    void Press();
};

}  // namespace engine
