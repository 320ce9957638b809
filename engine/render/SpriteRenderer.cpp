/*
 * Computes a sprite's world box from its size, pivot and flips, and registers the renderer's
 * fields for reflection.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const Sprite* s = sprite.get();
    if (!s) return Bounds(transform()->position(), Vector3::zero());
    const Vector2 size = s->size();
    Vector2 pivot = s->pivot;
    if (flipX) pivot.x = 1.0f - pivot.x;
    if (flipY) pivot.y = 1.0f - pivot.y;
    // The pivot sits at the local origin, so the centre is offset from it. Width 2 with pivot.x 0
    // puts the centre at x = 1; flipX moves it to -1.
    const Bounds local({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f}, {size.x, size.y, 0.0f});
    return TransformBounds(localToWorldMatrix(), local);
}

ISLE_TYPE(SpriteRenderer) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace engine
