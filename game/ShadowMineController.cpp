/*
 * Builds a fully transparent texture sized from the parent canvas and shows it in the raw image.
 * The component owns the texture, while the image just points at it.
 */
#include "game/ShadowMineController.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

ISLE_TYPE(ShadowMineController) {
    type.Base<engine::Behaviour>().Method("CreateNullTexture", &ShadowMineController::CreateNullTexture);
}

void ShadowMineController::Start() { rawImage = GetComponent<engine::RawImage>(); }

void ShadowMineController::CreateNullTexture() {
    auto* canvas = GetComponentInParent<engine::Canvas>(true);
    auto* rect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        engine::Log::Warning("ShadowMineController '" + gameObject()->name() + "': no parent canvas to size the texture");
        return;
    }
    const engine::Rect r = rect->rect();
    // The fraction is cut off and the side kept at 1 or more, so a canvas with no size yet still
    // gives a valid texture.
    const int width = std::clamp(static_cast<int>(r.width), 1, engine::Texture2D::kMaxSide);
    const int height = std::clamp(static_cast<int>(r.height), 1, engine::Texture2D::kMaxSide);
    auto made = std::make_unique<engine::Texture2D>(width, height);
    made->SetName("Texture");
    engine::Log::Info("width = " + std::to_string(made->width()) + ", height = " + std::to_string(made->height()));
    // The sides are widened before multiplying, so the product is not computed in int.
    const std::vector<engine::Color32> clear(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), engine::Color32{0, 0, 0, 0});
    made->SetPixels32(clear);
    made->Apply();
    // Covers a call that comes before Start has looked up the image.
    if (!rawImage) rawImage = GetComponent<engine::RawImage>();
    if (rawImage) rawImage->texture = made.get();
    // Comes after the image has its new texture, because this assignment destroys the previous
    // one.
    texture = std::move(made);
}
