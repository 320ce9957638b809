#include "economy/CounterText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/CurveCodecs.h"
#include "engine/routines/Waits.h"
#include "game/InventoryController.h"
#include "toolkit/Helper.h"
#include "toolkit/TransformUtils.h"

ISLE_TYPE(CounterText) {
    type.Base<engine::Behaviour>()
        .Field("textLabel", &CounterText::textLabel)
        .Field("image", &CounterText::image)
        .Field("scaleToAddOnClick", &CounterText::scaleToAddOnClick)
        .Field("animationTime", &CounterText::animationTime)
        .Field("animationCurve", &CounterText::animationCurve);
}
ISLE_TYPE(MoneyText) { type.Base<CounterText>(); }
ISLE_TYPE(GemText) { type.Base<CounterText>(); }

void CounterText::Start() {
    if (image) initialScale = image->transform()->localScale();
    if (textLabel) textLabel->text = "0";
    Subscribe();
}

void CounterText::SetText(double value) {
    if (value > lastValue) Animation();
    if (animText.IsRunning()) StopCoroutine(animText);
    animText = StartCoroutine(WriteText(value));
}

void CounterText::Animation() {
    if (!image) return;
    engine::Transform* icon = image->transform();
    icon->SetLocalScale(initialScale);
    const engine::Vector3 target = initialScale + engine::Vector3::one() * scaleToAddOnClick;
    if (animationCurve.length() > 0)
        TransformUtils::MoveScale(icon, target, animationTime, animationCurve);
    else
        TransformUtils::MoveScale(icon, target, animationTime);
}

engine::Routine CounterText::WriteText(double newValue) {
    const double from = shown;
    float elapsed = 0;
    while (elapsed < kCountTime) {
        shown = from + (newValue - from) * (elapsed / kCountTime);
        if (textLabel) textLabel->text = Helper::ToShortView(shown);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    shown = lastValue = newValue;
    if (textLabel) textLabel->text = Helper::ToShortView(newValue);
    OnCountFinished();
}

void MoneyText::Subscribe() {
    InventoryController::Money.SubscripeChanges(this, [this](const double& money) { SetText(money); });
}

void GemText::Subscribe() {
    InventoryController::Gems.SubscripeChanges(this, [this](const std::vector<int>&) { SetText(InventoryController::CountGems()); });
}
