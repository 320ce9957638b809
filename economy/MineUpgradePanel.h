#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/IEnvironmentPanel.h"
#include "game/ShoHidePanel.h"

// The elevator's upgrade panel: buys the next mine floor with money, on credit or for a video.
class MineUpgradePanel : public engine::Behaviour, public IEnvironmentPanel {
public:
    engine::Ptr<engine::Text> value;
    engine::Ptr<engine::Text> costUpgrade, costCreditUpgrade;
    engine::Ptr<engine::Button> buttonBuy, buttonCreditBuy, buttonReward;
    std::string textDefaultBuy = "Floor {0}";
    std::string textOnCreditBuyLevel = "Credit";
    std::string textOnAllFloorOpen = "All floors open";
    double nextUpgradeCost = 0;
    double previousCost = 0;
    engine::Ptr<ShoHidePanel> shoHidePanel;

    void InitPanel() override;
    void Start() override;
    void OnEnable() override;
    void OnClickUpgradeMine();
    void OnClickCreditButton();
    void OnClickRewardButton();
    void UpdateMine();
    void TakeNewCost();
    void MoneyUpdate(double money);
    void SetToTextValue();

    // The price rule: never below the last price paid, or before any purchase below the previous floor's share.
    static double NextCost(double tablePrice, bool fromTable, double deepestValue, double previousValue,
                           double previousCost, float multiply, float additive);

private:
    // The floor bought by a completed video: everything a purchase does but the money and the event.
    void RewardedFloor();
};
