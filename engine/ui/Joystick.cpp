/*
 * Turns one pointer's drag into a pair of axes and moves the handle to match. OnPointerDown claims
 * a pointer and its position, OnDrag works out the axes from there, and OnPointerUp or
 * ForceRelease sets them to zero. Readers go through Direction, which prefers scripted axes over
 * the stored input_.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScriptedJoystickSource.h"

namespace engine {

RectTransform* Joystick::Area() const {
    if (RectTransform* bg = background.get()) return bg;
    return gameObject()->GetComponent<RectTransform>();
}

Vector2 Joystick::Direction() const {
    if (const auto scripted = ScriptedJoystickSource::Axes()) {
        // Clamped per axis, not by length: a scripted (1, 1) stays as it is, and the dead zone is
        // not applied.
        Vector2 v{Mathf::Clamp(scripted->x, -1.0f, 1.0f), Mathf::Clamp(scripted->y, -1.0f, 1.0f)};
        if (axisOptions == AxisOptions::Horizontal) v.y = 0;
        if (axisOptions == AxisOptions::Vertical) v.x = 0;
        return v;
    }
    return input_;
}

void Joystick::SetInput(Vector2 input) {
    input_ = input;
    PlaceHandle(input);
}

void Joystick::PlaceHandle(Vector2 input) {
    if (RectTransform* h = handle.get()) {
        const RectTransform* area = Area();
        // Uses the unscaled size, unlike OnDrag. In a 200 by 200 area, input (0.5, 0) with
        // handleRange 1 puts the handle at (50, 0).
        const Vector2 radius = area ? area->rect().size() * 0.5f : Vector2::zero();
        h->anchoredPosition = Vector2::Scale(input, radius) * handleRange;
    }
}

void Joystick::ForceRelease() {
    pressed_ = false;
    SetInput(Vector2::zero());
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    // The first pointer keeps the stick; a second finger is ignored until it is released.
    if (pressed_) return;
    pressed_ = true;
    pointerId_ = eventData.pointerId;
    pressPosition_ = eventData.position;
    SetInput(Vector2::zero());
}

void Joystick::OnDrag(PointerEventData& eventData) {
    if (!pressed_ || eventData.pointerId != pointerId_) return;
    RectTransform* area = Area();
    if (!area) return;
    area->SyncChain();
    const Vector3 scale = area->transform()->lossyScale();
    // The drag is in screen units, so the radius is scaled too: a width of 200 at scale 0.5 gives
    // 50, and a drag of 25 reads as 0.5. fabs keeps a mirrored area's radius positive.
    const Vector2 radius = Vector2::Scale(area->rect().size() * 0.5f, {std::fabs(scale.x), std::fabs(scale.y)});
    if (radius.x <= 0 || radius.y <= 0) return;
    Vector2 v = eventData.position - pressPosition_;
    v = {v.x / radius.x, v.y / radius.y};
    // Dropped before the length is taken, so movement on the unused axis can't pass the dead zone
    // or shrink the other axis.
    if (axisOptions == AxisOptions::Horizontal) v.y = 0;
    if (axisOptions == AxisOptions::Vertical) v.x = 0;
    const float m = v.magnitude();
    if (!std::isfinite(m) || m <= deadZone || m == 0.0f)
        v = Vector2::zero();
    else if (m > 1.0f)
        v = v / m;
    SetInput(v);
}

void Joystick::OnPointerUp(PointerEventData& eventData) {
    if (pressed_ && eventData.pointerId == pointerId_) ForceRelease();
}

void Joystick::Update() {
    // The handle follows the scripted axes so the screen shows what drives the character.
    PlaceHandle(Direction());
}

ISLE_TYPE(Joystick) {
    type.Base<Behaviour>()
        .Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle)
        .Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone)
        .Field("axisOptions", &Joystick::axisOptions)
        .Method("ForceRelease", &Joystick::ForceRelease);
}

}  // namespace engine
