/*
 * Moves a cursor element towards the held touch and fades its image in on press and out on
 * release. Start makes the image transparent, so the first press fades it in from nothing.
 * Movement and fading are independent: without an image the element still follows the touch.
 */
#include "modules/CursorMover.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeRegistry.h"
#include "modules/TouchInput.h"
#include "toolkit/ColorAnimation.h"
#include "toolkit/ColorUtil.h"

namespace Addons::Modules::TouchCursor {

ISLE_TYPE(CursorMover) {
    type.Base<engine::Behaviour>()
        .Field("posLerpParamT", &CursorMover::posLerpParamT)
        .Field("hideCursorIfNoTouch", &CursorMover::hideCursorIfNoTouch)
        .Field("cursorImage", &CursorMover::cursorImage)
        .Field("lerpAlphaTime", &CursorMover::lerpAlphaTime);
}

void CursorMover::Start() {
    if (cursorImage) cursorImage->SetColor(ColorUtil::SetAlpha(cursorImage->GetColor(), 0.0f));
}

void CursorMover::Update() {
    if (TouchInput::Held()) {
        const engine::Vector2 p = TouchInput::Position();
        const engine::Vector3 at = transform()->position();
        // The share of the remaining distance covered in one Update. At 0.5, a cursor at x 100
        // with the touch at 200 goes to 150, then 175. Clamping to 0..1 keeps it from
        // overshooting; z stays as it is.
        const float t = engine::Mathf::Clamp01(posLerpParamT);
        transform()->SetPosition({at.x + (p.x - at.x) * t, at.y + (p.y - at.y) * t, at.z});
    }
    if (!hideCursorIfNoTouch || !cursorImage) return;
    if (TouchInput::Pressed()) ColorAnimation::AnimateAlpha(cursorImage.get(), cursorImage->UpperBound, lerpAlphaTime, ColorAnimation::Action{});
    if (TouchInput::Released()) ColorAnimation::AnimateAlpha(cursorImage.get(), 0.0f, lerpAlphaTime, ColorAnimation::Action{});
}

}  // namespace Addons::Modules::TouchCursor
