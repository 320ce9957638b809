#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/IEnvironmentPanel.h"
#include "game/ShoHidePanel.h"

// The hint dialog: first-found boosters and home stone, and the idle tower's offline income.
class DialogWindow : public engine::Behaviour, public IEnvironmentPanel {
public:
    engine::Ptr<engine::GameObject> teleport, speed, power, doubleGem;
    engine::Ptr<engine::Text> message;
    engine::Ptr<engine::Button> idleIncomeX2;
    // Key of the translated opening words of the idle income message.
    std::string idleIncomeMessage;

    void InitPanel() override;
    void OnDestroy() override;
    void OnClickDoubleIncomeReward();

private:
    void EnableText(engine::GameObject* text);
    void OnIdleMessage(const std::string& text);
    void Unsubscribe();

    engine::Ptr<engine::GameObject> lastSelectText;
    engine::Ptr<ShoHidePanel> animator;
    engine::ListenerId idleId = 0, teleportId = 0, speedId = 0, powerId = 0, doubleGemId = 0;
};
