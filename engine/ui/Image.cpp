/*
 * Keeps an image's fill amount in range and reports its sprite's size to layout.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// NaN and both infinities become 0, so positive infinity does not end up as 1.
void Image::SetFillAmount(float value) { fillAmount = std::isfinite(value) ? Mathf::Clamp01(value) : 0.0f; }

float Image::PreferredSize(int axis) const {
    const Sprite* s = sprite.get();
    // A negative size lets LayoutElement::PreferredSize move on to the object's next graphic.
    if (!s) return -1.0f;
    return axis == 0 ? s->rect.width : s->rect.height;
}

void Image::Awake() {
    Graphic::Awake();
    // The designer value is a plain field, so it hasn't been through the setter's clamp yet.
    SetFillAmount(fillAmount);
}

ISLE_TYPE(Image) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillAmount", &Image::fillAmount);
}

ISLE_TYPE(RawImage) { type.Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect); }

}  // namespace engine
