#pragma once
#include "engine/core/Component.h"
#include "game/ShoHidePanel.h"

class PanelController;

// A zone on the base that shows a panel of the island's UI while the character stands in it.
// Subclasses name the panel (`FindOwner`) and may prepare it before it shows (`BeforeShow`).
class PanelZoneTrigger : public engine::Behaviour {
public:
    engine::Ptr<ShoHidePanel> panel;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

protected:
    // The panel's own component under the UI root (its ShoHidePanel is below it), or null.
    virtual engine::Component* FindOwner(PanelController& root) = 0;
    virtual void BeforeShow(ShoHidePanel&) {}

private:
    ShoHidePanel* FindPanel();

    bool warned_ = false;
};
