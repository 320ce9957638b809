#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/IEnvironmentPanel.h"
#include "game/ShoHidePanel.h"

// The dock's panels: leave for free once the island is drained enough, or for the leave price.
class StartNewLevel : public engine::Behaviour, public IEnvironmentPanel {
public:
    engine::Ptr<ShoHidePanel> freeSkipLevel;
    engine::Ptr<ShoHidePanel> buySkipLevel;
    engine::Ptr<engine::Text> costText;
    engine::Ptr<engine::Button> buySkip;
    engine::Event<> OnClick;
    double costOpen = 0;
    engine::Ptr<ShoHidePanel> currentPanel;
    bool isBuy = false;
    bool isNextLevelClick = false;

    void InitPanel() override;
    void EnablePanel();
    void DisablePanel();
    void OnClickButton();

    // Takes the leave price of a bought departure, once, when the island ends; a save during the
    // departure thus never keeps the island and loses the price.
    void TakeLeavePrice();
    double PendingPrice() const { return pendingPrice; }

private:
    double pendingPrice = 0;
};
