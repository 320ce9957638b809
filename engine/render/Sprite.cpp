/*
 * Builds sprites from a texture region and registers their fields for reflection.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::Create(Ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       Vector4 border) {
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = texture;
    sprite->rect = rect;
    sprite->pivot = pivot;
    // Zero and negative values fall back to 100, because size() divides by this. A 100 by 50 pixel
    // rect then measures 1 by 0.5 world units.
    sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    sprite->border = border;
    return sprite;
}

}  // namespace engine

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
ISLE_TYPE(Sprite) {
    type.Base<Object>()
        .Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("border", &Sprite::border);
}
}  // namespace engine
