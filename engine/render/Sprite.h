#pragma once
#include <memory>
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A rectangle of a texture with a pivot; rect is in texture pixels, pivot normalised (0..1) in the rect,
// border is (left, bottom, right, top) in pixels for nine-slicing.
class Sprite : public Object {
public:
    Ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Vector4 border;

    // Size in world units.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // Pivot in pixels from the rect's min corner.
    Vector2 pivotPixels() const { return {pivot.x * rect.width, pivot.y * rect.height}; }

    static std::unique_ptr<Sprite> Create(Ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Vector4 border = {});
};

}  // namespace engine
