#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

// Opens the link of its text under a click.
class OpenHyperlinks : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ptr<engine::Text> text;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};
