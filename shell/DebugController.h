#pragma once
#include "engine/core/Component.h"
#include "engine/ui/DevMenu.h"
#include "engine/core/GameObject.h"
#include "game/IEnvironmentPanel.h"

// Access to the hidden developer menu: its open button shows once the menu was opened on this save.
// The menu's entries are also offered to the desktop front's developer GUI.
class DebugController : public engine::Behaviour, public IEnvironmentPanel {
public:
    static constexpr const char* kDevPanelTitle = "Developer menu";

    engine::Ptr<engine::GameObject> button;
    engine::Ptr<engine::GameObject> panel;

    void InitPanel() override;
    void OnOpenDebugMenu();

private:
    void RegisterDevPanel();

    engine::DevMenu::Handle devPanel;
};
