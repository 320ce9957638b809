#pragma once
#include <string>

#include "economy/PanelZoneTrigger.h"
#include "engine/math/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/IEnvironmentPanel.h"
#include "game/ShoHidePanel.h"

// The tool shop's panel: the balloon tank and the pick, one level at a time.
class ToolsPanel : public engine::Behaviour, public IEnvironmentPanel {
public:
    engine::Ptr<engine::Text> valueBalon, costBalon, valuePick, costPick;
    engine::Ptr<engine::Button> buttonBalonBuy, buttonPickBuy;
    engine::Ptr<engine::GameObject> balonRewardSprite, pickRewardSprite;
    engine::Ptr<engine::Image> balonSprite, pickSprite;
    engine::Ptr<engine::Sprite> doubleImage;
    engine::Color disableColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::string level = "Level";
    std::string capacity = "Capacity";
    double Balon = 0;
    double Pick = 0;
    bool isRewardBalon = false;
    bool isRewardPick = false;

    void InitPanel() override;
    void OnEnable() override;
    void OnClickUpgradeBalon();
    void OnClickUpgradePick();
    void UpdateBalon(bool success);
    void UpdatePick(bool success);
    void ResetBalonValues();
    void ResetPickValues();
    void MoneyUpdate(double money);

    // The tank capacity for a balloon level with the skin bonus of the active flag.
    static double TankCapacity(int balonLevel);

private:
    void OfferUpgrade(engine::Button* button, const std::string& clickEvent, void (ToolsPanel::*grant)(bool));
};

// The tool shop's zone: shows the tools panel while the character stands in it.
class ToolsShopTrigger : public PanelZoneTrigger {
protected:
    engine::Component* FindOwner(PanelController& root) override;
    void BeforeShow(ShoHidePanel& shown) override;
};
