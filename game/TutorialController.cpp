/*
 * Leads a guide line through the first steps by means of paired flags. Start hooks up the pumps
 * and triggers, their callbacks change the flags, and Update asks Target which trigger the flags
 * select and redraws the line to it. Whether the line is visible is kept apart from the flags, in
 * the renderer's enabled state, which ShowLine sets.
 */
#include "game/TutorialController.h"

#include "economy/OilPumpTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"
#include "game/GameController.h"
#include "game/GuideLine.h"
#include "game/PlayerController.h"

ISLE_TYPE(TutorialController) {
    type.Base<engine::Behaviour>()
        .Field("mineEnterPoint", &TutorialController::mineEnterPoint)
        .Field("oils", &TutorialController::oils)
        .Field("gemShop", &TutorialController::gemShop)
        .Field("oilShop", &TutorialController::oilShop)
        .Field("_startMine", &TutorialController::_startMine)
        .Field("_upgradeShop", &TutorialController::_upgradeShop)
        .Field("speedMaterial", &TutorialController::speedMaterial);
}

void TutorialController::Start() {
    if (!ABSettings::IsUpgradedTutorial()) {
        gameObject()->SetActive(false);
        return;
    }
    lineRenderer = GetComponent<engine::LineRenderer>();
    ShowLine(true);
    _isShowArrowToStartMine = true;
    for (const auto& oil : oils) {
        // Empty slots and objects without a pump component are skipped, so the remaining pumps
        // still report.
        auto* pump = oil ? oil->GetComponent<OilPumpTrigger>() : nullptr;
        if (pump) pump->OnOilIsNull.AddListener(this, [this](OilPumpTrigger*) { OnOilIsNull(); });
    }
    Listen(_startMine.get(), &TutorialController::OnStartMine);
    Listen(oilShop.get(), &TutorialController::OnOilShop);
    Listen(gemShop.get(), &TutorialController::OnGemShop);
    Listen(_upgradeShop.get(), &TutorialController::OnUpgradeShop);
}

// Each trigger reports to this tutorial only: its earlier callbacks are dropped.
void TutorialController::Listen(OnPlayerTrigger* trigger, void (TutorialController::*handler)(engine::Collider*)) {
    if (!trigger) return;
    // If two fields held the same trigger, only the handler registered last would remain.
    trigger->OnPlayer.Clear();
    trigger->OnPlayer.AddListener(this, [this, handler](engine::Collider* other) { (this->*handler)(other); });
}

void TutorialController::ShowLine(bool show) {
    if (lineRenderer) lineRenderer->SetEnabled(show);
}

void TutorialController::OnStartMine(engine::Collider* other) {
    if (!other) return;
    // Hides the line only while _isStartMine is still false, so entering again during the oil and
    // gem steps leaves it visible. OnUpgradeShop resets the flag, and the next entry hides the
    // line once more.
    if (!_isStartMine) ShowLine(false);
    _isStartMine = true;
    _isShowArrowToStartMine = false;
}

void TutorialController::OnOilIsNull() {
    // A pump that runs dry after the oil step must not bring that step back.
    if (isOilSells || isShowArrowToGems) return;
    isShowArrowToOil = true;
    ShowLine(true);
}

void TutorialController::OnOilShop(engine::Collider* other) {
    if (!other) return;
    isShowArrowToOil = false;
    // A repeat visit raises this flag again, but Target ignores it once isGemSells is set.
    isShowArrowToGems = true;
    isOilSells = true;
}

void TutorialController::OnGemShop(engine::Collider* other) {
    if (!other) return;
    isGemSells = true;
    isShowArrowToGems = false;
    _isShowArrowToUpgradeShop = true;
}

void TutorialController::OnUpgradeShop(engine::Collider* other) {
    if (!other || !isGemSells) return;
    // Clearing this flag while raising the arrow flag makes Target return the mine trigger again.
    _isStartMine = false;
    _isShowArrowToStartMine = true;
    _isUpgradeShop = true;
    _isShowArrowToUpgradeShop = false;
}

// The first match wins, so the mine arrow goes before the others. For example, after the oil shop
// isShowArrowToGems is true and isGemSells false, which selects gemShop; the gem shop then flips
// both and the result becomes _upgradeShop.
OnPlayerTrigger* TutorialController::Target() const {
    if (_isShowArrowToStartMine && !_isStartMine) return _startMine.get();
    if (isShowArrowToGems && !isGemSells) return gemShop.get();
    if (!isOilSells && isShowArrowToOil) return oilShop.get();
    if (_isShowArrowToUpgradeShop && !_isUpgradeShop) return _upgradeShop.get();
    return nullptr;
}

void TutorialController::Update() {
    const OnPlayerTrigger* target = Target();
    PlayerController* player = PlayerController::Instance();
    if (!target || !lineRenderer || !player) return;
    GuideLine::Scroll(*lineRenderer, counter, speedMaterial);
    const engine::Vector3 t = target->transform()->position();
    const engine::Vector3 h = GuideLine::Head(player->transform()->position());
    // The line bends through the entrance in the mine and also while it leads there; without an
    // entrance point it is a straight line of two points.
    const bool throughEntrance = GameController::GameType() == ::GameType::Mine || _isShowArrowToStartMine;
    if (throughEntrance && mineEnterPoint) {
        lineRenderer->SetPositions(GuideLine::ThroughEntrance(t, mineEnterPoint->position(), h));
    } else {
        lineRenderer->SetPositions({t, h});
    }
}
