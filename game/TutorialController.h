#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "game/OnPlayerTrigger.h"

// The first-steps guide line: into the mine, then (once a tutorial pump ran dry) to the oil seller,
// the gem seller, the upgrade shop and back into the mine.
class TutorialController : public engine::Behaviour {
public:
    engine::Ptr<engine::Transform> mineEnterPoint;
    std::vector<engine::Ptr<OnPlayerTrigger>> oils;
    engine::Ptr<OnPlayerTrigger> gemShop;
    engine::Ptr<OnPlayerTrigger> oilShop;
    engine::Ptr<OnPlayerTrigger> _startMine;
    engine::Ptr<OnPlayerTrigger> _upgradeShop;
    float speedMaterial = 1;
    engine::Ptr<engine::LineRenderer> lineRenderer;
    float counter = 0;

    bool _isShowArrowToStartMine = false;
    bool _isStartMine = false;
    bool isShowArrowToOil = false;
    bool isOilSells = false;
    bool isShowArrowToGems = false;
    bool isGemSells = false;
    bool _isShowArrowToUpgradeShop = false;
    bool _isUpgradeShop = false;

    void Start() override;
    void Update() override;

    void OnStartMine(engine::Collider* other);
    void OnOilIsNull();
    void OnOilShop(engine::Collider* other);
    void OnGemShop(engine::Collider* other);
    void OnUpgradeShop(engine::Collider* other);

private:
    // The trigger the line leads to this frame, or none.
    OnPlayerTrigger* Target() const;
    void ShowLine(bool show);
    void Listen(OnPlayerTrigger* trigger, void (TutorialController::*handler)(engine::Collider*));
};
