#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/IEnvironmentPanel.h"

// The pop-up panels' show and hide animation: the background grows vertically, then the parts pop in.
class ShoHidePanel : public engine::Behaviour, public IEnvironmentPanel {
public:
    engine::Ptr<engine::RectTransform> background;
    std::vector<engine::Ptr<engine::RectTransform>> partPanels;

    void InitPanel() override;
    void OnEnable() override { EnableAnimation(); }
    void EnableAnimation();
    void DisableAnimation();
    void SetInteractableButton(bool value);

private:
    void KillAll();

    std::vector<engine::Ptr<engine::Image>> buttonsPanel;
    engine::TweenHandle animation;
    std::vector<engine::TweenHandle> buttonAnimations;
};
