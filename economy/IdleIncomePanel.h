#pragma once
#include <string>
#include <vector>

#include "economy/IdleIncomeTrigger.h"
#include "economy/SkinIncome.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/IEnvironmentPanel.h"

// The idle tower's panel: buys the tower, then upgrades it level by level.
class IdleIncomePanel : public engine::Behaviour, public IEnvironmentPanel {
public:
    engine::Ptr<engine::Text> value;
    engine::Ptr<engine::Text> costUpgrade;
    std::string textFirstBuy = "Buy";
    std::string textIdleIncome = "Level {0}: {1}/h";
    engine::Ptr<engine::Button> buttonBuy, buttonReward;
    double cost = 0;
    engine::Ptr<IdleIncomeTrigger> currentIncome;
    std::vector<engine::Ptr<SkinIncome>> _skins;

    void InitPanel() override;
    void Start() override;
    void OnEnable() override;
    void OnClickUpgradeButton();
    void OnClickRewardButton();
    void ClickOpenIncome(bool open);
    void ChangeValues();
    void ChangeSkin(const std::vector<engine::Ptr<SkinIncome>>& skins);
    void MoneyUpdate(double money);

private:
    // A completed video: the tower opens, or rises one level (no event, quest step, look change or pulse).
    void RewardedUpgrade();
};
