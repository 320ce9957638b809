#pragma once
#include "engine/core/GameObject.h"
#include "game/ShoHidePanel.h"
#include "game/TutorialController.h"
#include "toolkit/Singleton.h"

// Marks the level-complete panel among the island's panels.
class LevelComplitePanel : public engine::Behaviour {
public:
    void OnEnable() override;
};

// The island-complete state: its panel, the world markers and the guide line to the dock.
class LevelComplite : public Singleton<LevelComplite> {
public:
    engine::Ptr<engine::GameObject> parentChildrens;
    engine::Ptr<ShoHidePanel> panelOnTrigger;
    engine::Ptr<engine::GameObject> lineRenderer;
    engine::Ptr<TutorialController> _tutorialController;

    static void SetEnable();
    static void SetDisable();
    static void SetLineDisable();
    static bool IsShown();

private:
    ShoHidePanel* Panel();
    bool shown = false;
};
