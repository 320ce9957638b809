/*
 * Counts a label towards each new value from a store and pops an icon when the value rises. Start
 * prepares the icon scale and label, then subscribes; each change reaches SetText, which replaces
 * the running count with a new WriteText routine. MoneyText and GemText differ just in the store
 * they listen to. The number on screen is kept apart from the last completed value, so a count can
 * be interrupted and carried on smoothly.
 */
#include "economy/CounterText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/CurveCodecs.h"
#include "engine/routines/Waits.h"
#include "game/InventoryController.h"
#include "toolkit/CoroutineUtils.h"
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

// Subscribe comes last because the store reports its value at once, and the pop that may follow
// needs initialScale.
void CounterText::Start() {
    if (image) initialScale = image->transform()->localScale();
    if (textLabel) textLabel->text = "0";
    Subscribe();
}

void CounterText::SetText(double value) {
    // lastValue changes when a count finishes, so during a count the comparison is still with the
    // value before it.
    if (value > lastValue) Animation();
    // Two routines running together would both write shown and the label.
    if (animText.IsRunning()) StopCoroutine(animText);
    animText = StartCoroutine(WriteText(value));
}

void CounterText::Animation() {
    if (!image) return;
    if (animImage.IsRunning()) CoroutineUtils::Stop(animImage);
    animImage = PopIcon(image->transform(), initialScale, scaleToAddOnClick, animationTime, animationCurve);
}

engine::Coroutine CounterText::PopIcon(engine::Transform* icon, engine::Vector3 initial, float add, float time,
                                       const engine::AnimationCurve& curve) {
    // Starting from the resting scale keeps quick repeated pops from adding up to an ever larger
    // icon.
    icon->SetLocalScale(initial);
    const engine::Vector3 target = initial + engine::Vector3::one() * add;
    // Up to the full pop halfway, back to the icon's size at the end.
    if (curve.length() > 0) return TransformUtils::MoveScale(icon, target, time, curve);
    const engine::AnimationCurve riseAndFall{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    return TransformUtils::MoveScale(icon, target, time, riseAndFall);
}

engine::Routine CounterText::WriteText(double newValue) {
    // Starts from the number on screen, so an interrupted count does not jump. Halfway from 0 to
    // 100 it shows 50; if 200 arrives then, the new count runs from 50 to 200.
    const double from = shown;
    float elapsed = 0;
    while (elapsed < kCountTime) {
        shown = from + (newValue - from) * (elapsed / kCountTime);
        if (textLabel) textLabel->text = Helper::ToShortView(shown);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends without drawing its final step, so the exact value is set here. A count
    // stopped early does not get this far: it leaves lastValue alone and skips OnCountFinished.
    shown = lastValue = newValue;
    if (textLabel) textLabel->text = Helper::ToShortView(newValue);
    OnCountFinished();
}

void MoneyText::Subscribe() {
    InventoryController::Money.SubscripeChanges(this, [this](const double& money) { SetText(money); });
}

void GemText::Subscribe() {
    // The list passed in is ignored, as the label shows the total from CountGems.
    InventoryController::Gems.SubscripeChanges(this, [this](const std::vector<int>&) { SetText(InventoryController::CountGems()); });
}
