/*
 * Plays a scale tween on each click. Awake hooks OnButtonClick to the button, and Start records
 * the resting scale that every click starts from.
 */
#include "modules/ButtonPopupOnClick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/CurveCodecs.h"
#include "toolkit/TransformUtils.h"

ISLE_TYPE(ButtonPopupOnClick) {
    type.Base<engine::Behaviour>()
        .Field("scaleToAddOnClick", &ButtonPopupOnClick::scaleToAddOnClick)
        .Field("animationTime", &ButtonPopupOnClick::animationTime)
        .Field("animationCurve", &ButtonPopupOnClick::animationCurve)
        .Method("OnButtonClick", &ButtonPopupOnClick::OnButtonClick);
}

void ButtonPopupOnClick::Awake() {
    button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning("ButtonPopupOnClick '" + gameObject()->name() + "' has no button");
        return;
    }
    button->onClick.AddListener(this, [this] { OnButtonClick(); });
}

void ButtonPopupOnClick::Start() { initialScale = transform()->localScale(); }

void ButtonPopupOnClick::OnButtonClick() {
    // Restoring the stored scale keeps quick clicks from adding up: from 1 with 0.25 added, the
    // target is 1.25 each time, never 1.5.
    transform()->SetLocalScale(initialScale);
    // A curve without keys selects the tween overload that takes none. Nothing here scales the
    // object back afterwards, so any return within a pop must come from the curve.
    const engine::Vector3 target = initialScale + engine::Vector3{scaleToAddOnClick, scaleToAddOnClick, scaleToAddOnClick};
    // The scale tween of a transform replaces the one still running.
    tween = animationCurve.length() == 0 ? TransformUtils::MoveScale(transform(), target, animationTime)
                                         : TransformUtils::MoveScale(transform(), target, animationTime, animationCurve);
}
