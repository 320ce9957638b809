#pragma once
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "game/IEnvironmentPanel.h"

// The first island's screen hint: fades in a few seconds after the island opens, gone at the first touch.
class TutorialCharacter : public engine::Behaviour, public IEnvironmentPanel {
public:
    static constexpr float kShowDelay = 5;
    static constexpr float kFade = 1;

    engine::Ptr<engine::CanvasGroup> group;
    bool isShowTutorial = false;

    void InitPanel() override;
    void Update() override;
};
