#pragma once
#include "economy/PanelZoneTrigger.h"

// The elevator upgrade point: shows the mine upgrade panel while the character stands in it.
class MineUpgradeTrigger : public PanelZoneTrigger {
protected:
    engine::Component* FindOwner(PanelController& root) override;
};
