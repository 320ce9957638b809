/*
 * Fits an overlay canvas to the screen and computes its scale. ApplyScreen divides the screen size
 * by the scale for the rectangle and puts the same scale on the transform, so layout works in
 * canvas units while the result covers the screen in pixels. The scale comes from a CanvasScaler
 * on the same object, and Awake makes sure a RectTransform exists before it rejects other render
 * modes.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::RequireOverlay(const Canvas& canvas) {
    if (canvas.renderMode != RenderMode::ScreenSpaceOverlay) throw std::runtime_error("Canvas must be Overlay.");
}

bool Canvas::isRootCanvas() const {
    const GameObject* p = gameObject() ? gameObject()->ParentObject() : nullptr;
    // The search starts at the parent, so the canvas does not find itself.
    return !p || !p->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk goes on to the top instead of stopping at the first match, so the outermost canvas
    // wins; with none above, the result is this one.
    for (GameObject* p = gameObject()->ParentObject(); p; p = p->ParentObject())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    const auto* scaler = gameObject()->GetComponent<CanvasScaler>();
    const float s = scaler ? scaler->ComputeScale(UiSystem::ScreenSize()) : 1.0f;
    // ApplyScreen divides by this value, so a zero, negative, infinite or NaN scale falls back to
    // 1.
    return (std::isfinite(s) && s > 0.0f) ? s : 1.0f;
}

void Canvas::ApplyScreen(RectTransform& rect) {
    const Vector2 screen = UiSystem::ScreenSize();
    const float s = scaleFactor();
    rect.anchorMin = rect.anchorMax = Vector2::zero();
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = Vector2::zero();
    // A 2160 x 3840 screen at scale 2 gives a 1080 x 1920 rectangle, which the transform's scale
    // brings back to full size. The pivot is central, so the position set below is the middle of
    // the screen.
    rect.sizeDelta = screen / s;
    // Written only when changed, so the UI's world matrices stay cached between frames.
    Transform* t = transform();
    const Vector3 scale{s, s, s}, centre{screen.x * 0.5f, screen.y * 0.5f, 0};
    if (t->localRotation() != Quaternion::identity()) t->SetLocalRotation(Quaternion::identity());
    if (t->localScale() != scale) t->SetLocalScale(scale);
    if (t->localPosition() != centre) t->SetLocalPosition(centre);
}

void Canvas::Awake() {
    UiSystem::Get();
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    RequireOverlay(*this);
}

float CanvasScaler::ComputeScale(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Sizes of zero or less would break the division or the logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms makes opposite ratios cancel: width at 2 times and height at 0.5 times
    // the reference give 1 and -1, so a match of 0.5 yields scale 1, where a plain average would
    // yield 1.25.
    return std::exp2(Mathf::Lerp(w, h, Mathf::Clamp01(matchWidthOrHeight)));
}

ISLE_TYPE(Canvas) {
    type.Base<Behaviour>().Field("renderMode", &Canvas::renderMode).Field("sortingOrder", &Canvas::sortingOrder);
}

ISLE_TYPE(CanvasScaler) {
    type.Base<Behaviour>()
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

}  // namespace engine
