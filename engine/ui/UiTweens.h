#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

// UI shortcuts of the tween library (next to the transform shortcuts). Each tween targets the
// component it animates, so it dies with it; a null component logs an error and gives an inactive
// handle.
namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace engine::TweenExt {

// Alpha of a graphic's colour (images, texts...).
TweenHandle DOFade(Graphic* graphic, float endAlpha, float duration);
TweenHandle DOFade(CanvasGroup* group, float endAlpha, float duration);
TweenHandle DOColor(Graphic* graphic, Color endValue, float duration);
// Fill amount, kept in 0..1.
TweenHandle DOFillAmount(Image* image, float endValue, float duration);
TweenHandle DOSizeDelta(RectTransform* rect, Vector2 endValue, float duration);
TweenHandle DOAnchorPos(RectTransform* rect, Vector2 endValue, float duration);

}  // namespace engine::TweenExt
