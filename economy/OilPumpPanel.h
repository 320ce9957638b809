/*
 * Declares the panel's shared state: one price, one current pump and one flag derived from the
 * money. InitPanel must run first, since it finds the components, sets the price and subscribes to
 * the events that drive the rest.
 */
#pragma once
#include "economy/OilPumpTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/IEnvironmentPanel.h"
#include "game/ShoHidePanel.h"

// The buy panel that floats over an unbought pump while the character stands in it.
class OilPumpPanel : public engine::Behaviour, public IEnvironmentPanel {
public:
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline double CostMinePumpOpen = 0;

    engine::Ptr<engine::Button> buttonBuy;
    engine::Ptr<engine::Text> costText;
    engine::Ptr<engine::GameObject> defaultBuy, creditBuy;
    engine::Ptr<engine::GameObject> defaultButton, freeButton;
    engine::Ptr<engine::Button> rewordButton;
    engine::Ptr<OilPumpTrigger> currentPump;
    engine::Ptr<engine::RectTransform> thisTransform;
    engine::Ptr<ShoHidePanel> shoHidePanel;
    double cost = 0;
    // Set by ApplyMoney: with credit buying it means the money covers the cost, without it that
    // the money is below zero.
    bool isCreditAndNotChangeCost = false;

    void InitPanel() override;
    void ShowPanel(OilPumpTrigger* pump);
    void HidePanel();
    void MoneyUpdate(double money);
    void OnClickButton();
    void OnClickReworded();

    // Forgets the pump, so a click handler called on a disabled panel finds nothing to buy.
    void OnDisable() override { currentPump = nullptr; }
    void Update() override;

private:
    void ApplyMoney(double money);
};
