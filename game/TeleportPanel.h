#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/IEnvironmentPanel.h"

// The game screen's home-stone button: shown once the stone is owned, usable outside scripted moves;
// a press fades the screen and brings the character back to the base.
class TeleportPanel : public engine::Behaviour, public IEnvironmentPanel {
public:
    engine::Ptr<engine::Button> button;
    engine::Ptr<engine::VerticalLayoutGroup> group;
    bool isNewTeleport = false;

    void InitPanel() override;
    void SetInteractable(bool value);
    void SetValue(bool value);
    void OnClickButton();
    void OnDestroy() override;

    // The use of the stone once the screen is white: the character back on the base's spawn point.
    static void TeleportHome();

private:
    engine::ListenerId interactableListener = 0;
};
