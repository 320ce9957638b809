/*
 * Shows the carried oil as a number and marks a full tank with a banner and a text colour. The
 * counting is left to CounterText; this class feeds it the total and, when OnCountFinished finds
 * no room, sets isFullOil, which Update watches until there is room again.
 */
#include "economy/OilText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/TweenExt.h"
#include "engine/ui/UiTweens.h"
#include "game/InventoryController.h"

ISLE_TYPE(OilText) {
    type.Base<CounterText>().Field("fullPanel", &OilText::fullPanel).Field("fullColor", &OilText::fullColor);
}

void OilText::Start() {
    if (fullPanel) {
        fullPanel->transform()->SetLocalScale(engine::Vector3::zero());
        fullPanel->gameObject()->SetActive(false);
    }
    CounterText::Start();
}

void OilText::Subscribe() {
    InventoryController::Oil.SubscripeChanges(this, [this](const std::vector<double>&) { SetText(InventoryController::GetOilValue()); });
}

void OilText::OnCountFinished() {
    if (InventoryController::OilTake()) return;
    if (fullPanel) {
        fullPanel->gameObject()->SetActive(true);
        engine::TweenExt::DOScale(fullPanel->transform(), 1.0f, 0.2f).SetEase(engine::Ease::InBounce);
    }
    if (textLabel) engine::TweenExt::DOColor(textLabel.get(), fullColor, 0.2f);
    isFullOil = true;
}

void OilText::Update() {
    // isFullOil falls on the first frame with room, so these tweens start once and not on each
    // frame.
    if (!isFullOil || !InventoryController::OilTake()) return;
    isFullOil = false;
    if (textLabel) engine::TweenExt::DOColor(textLabel.get(), engine::Color::white(), 0.5f);
    if (fullPanel) {
        engine::Ptr<engine::RectTransform> banner = fullPanel;
        // The callback holds the banner and not this object, and switches it off only after the
        // shrink has played.
        engine::TweenExt::DOScale(fullPanel->transform(), 0.0f, 0.5f).OnComplete([banner] {
            if (banner) banner->gameObject()->SetActive(false);
        });
    }
}
