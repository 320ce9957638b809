#pragma once
#include "engine/math/Color.h"
#include "engine/core/Ptr.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite as a quad in the object's xy plane, tinted by color.
class SpriteRenderer : public Renderer {
public:
    Bounds bounds() const override;

    Ptr<Sprite> sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
