#pragma once
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

// The end panel for designer-bound win and defeat events; a tap goes to the loader.
class EndPanel : public engine::Behaviour {
public:
    engine::Ptr<engine::Text> death, win;

    void Awake() override;
    void OnWinPlayer();
    void OnDeathPlayer();
    void OnClickPanel();

private:
    void ShowText(engine::Text* shown, engine::Text* hidden);
    engine::Ptr<engine::CanvasGroup> canvas;
};
