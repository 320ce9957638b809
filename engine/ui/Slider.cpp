/*
 * Turns pointer positions and script calls into a value kept in range, then mirrors that value in
 * the anchors of the fill and handle rectangles. Pointer input becomes a fraction along the
 * slider, the fraction becomes a value, and both routes end in Set, which clamps, stores, redraws
 * and then notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Index into a vector's components: 0 is x, 1 is y.
int AxisOf(Slider::Direction d) {
    return (d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft) ? 0 : 1;
}
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
}  // namespace

// Brings the designer's value into range and places the rectangles without raising the event.
void Slider::Awake() { Set(value, false); }

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    // NaN and both infinities fall back to minValue, so even positive infinity does not give
    // maxValue.
    if (!std::isfinite(v)) v = minValue;
    // The bounds may be given in descending order: minValue 10 and maxValue 0 still clamp to
    // 0..10.
    const float lo = Mathf::Min(minValue, maxValue), hi = Mathf::Max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = Mathf::Round(v);
    const bool changed = v != value;
    value = v;
    // Redraws even when the value is unchanged; Awake relies on this, since it passes in the value
    // already stored.
    UpdateVisuals();
    // Runs last, so listeners read the new value and find the rectangles already moved.
    if (changed && notify) onValueChanged.Invoke(value);
}

float Slider::normalizedValue() const {
    // An empty range has no fraction to compute, so it reads as 0.
    return minValue == maxValue ? 0.0f : Mathf::InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(minValue, maxValue, n)); }

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction);
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        // A reversed fill grows from the far end: n = 0.25 spans anchors 0.75 to 1.
        if (Reversed(direction)) {
            fill->anchorMin[axis] = 1.0f - n;
            fill->anchorMax[axis] = 1.0f;
        } else {
            fill->anchorMin[axis] = 0.0f;
            fill->anchorMax[axis] = n;
        }
    }
    if (RectTransform* handle = handleRect.get()) {
        const float at = Reversed(direction) ? 1.0f - n : n;
        handle->anchorMin[axis] = handle->anchorMax[axis] = at;
    }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    if (!IsInteractable()) return;
    auto* rt = gameObject()->GetComponent<RectTransform>();
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, nullptr, local)) return;
    const int axis = AxisOf(direction);
    const Rect r = rt->rect();
    // With x running from -100 to 100, a local x of 50 gives 0.75, or 0.25 once reversed.
    float n = axis == 0 ? Mathf::InverseLerp(r.xMin(), r.xMax(), local.x) : Mathf::InverseLerp(r.yMin(), r.yMax(), local.y);
    if (Reversed(direction)) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) SetFromPointer(eventData.position);
}

ISLE_TYPE(Slider) {
    type.Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

}  // namespace engine
