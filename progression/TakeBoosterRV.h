#pragma once
#include <functional>

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/IEnvironmentPanel.h"

// The pop-up that offers a found booster (or a chest's money) for a rewarded video.
class TakeBoosterRV : public engine::Behaviour, public IEnvironmentPanel {
public:
    engine::Ptr<engine::Image> background;
    engine::Ptr<engine::Image> previewBooster;
    engine::Ptr<engine::Button> reward;
    engine::Ptr<engine::Button> cancel;
    std::function<void()> OnCancel;
    std::function<void()> OnRevardCompleted;
    bool isAnimation = false;
    engine::Color defaultBackgroundShadow;

    void InitPanel() override;
    void OnClickReward();
    void OnClickCancel();

private:
    void Show(std::function<void()> cancelled, std::function<void()> completed);
    void Hide();
    void SetRewardAnimator(bool on);
    // The character stops and stands idle while the pop-up is open.
    static void HoldPlayer(bool hold);
};
