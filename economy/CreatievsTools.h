#pragma once
#include "engine/core/GameObject.h"
#include "game/IEnvironmentPanel.h"
#include "toolkit/Singleton.h"

enum class ToolsPanelType { Default = 0, Hummer = 1, Balon = 2 };

// Showcase scenes: which upgrade panel is shown.
class CreatievsToolsSettings : public Singleton<CreatievsToolsSettings> {
public:
    ToolsPanelType type = ToolsPanelType::Default;
    engine::Ptr<engine::GameObject> defaultPanel, hummerPanel, balonPanel;

    static ToolsPanelType GetType();
    void Start() override;
};

// Showcase: the balloon upgrade button.
class CreatievsBalonUpgrader : public Singleton<CreatievsBalonUpgrader>, public IEnvironmentPanel {
public:
    engine::Ptr<engine::GameObject> balonSpine, pump, pick;

    static engine::GameObject* Pump();
    void InitPanel() override;
    void Start() override;
    void OnClick();
};

// Showcase: the pick upgrade button, five levels at once.
class CreatievsPickUpgrader : public engine::Behaviour {
public:
    engine::Ptr<engine::GameObject> defaultPick, upgradePick;
    void OnClick();
};
