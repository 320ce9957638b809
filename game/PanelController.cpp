#include "game/PanelController.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/IEnvironmentPanel.h"

ISLE_TYPE(PanelController) { type.Base<engine::Behaviour>(); }

void PanelController::Start() {
    // Collected first (tree order, depth first), so a panel that reshapes the tree does not skip others.
    std::vector<engine::Ptr<engine::Component>> panels;
    for (auto* c : gameObject()->GetComponentsInChildren<engine::Component>(true))
        if (dynamic_cast<IEnvironmentPanel*>(c)) panels.emplace_back(c);
    for (const auto& c : panels)
        if (c) dynamic_cast<IEnvironmentPanel*>(c.get())->InitPanel();
}
