/*
 * Keeps a render texture's size within limits and tracks whether it counts as created; Create only
 * sets a flag and can't fail here.
 */
#include "engine/render/RenderTexture.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
int ClampSide(int v) {
    if (v >= 1 && v <= Texture2D::kMaxSide) return v;
    Log::Error("RenderTexture: size " + std::to_string(v) + " out of range");
    // Zero and negative sides become 1, and larger ones become kMaxSide.
    return v < 1 ? 1 : Texture2D::kMaxSide;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(ClampSide(width)), height_(ClampSide(height)), depth_(depth), format_(format) {}

// A created texture ends up released, so Create must be called again after resizing.
void RenderTexture::SetSize(int width, int height) {
    if (created_) Release();
    width_ = ClampSide(width);
    height_ = ClampSide(height);
}

bool RenderTexture::Create() {
    created_ = true;
    return true;
}

}  // namespace engine

#include "engine/reflect/TypeRegistry.h"

namespace engine {
ISLE_TYPE(RenderTexture) { type.Base<Texture>(); }
}  // namespace engine
