#pragma once
#include "engine/core/Ptr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite on a canvas; filled images show a fraction of it.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Which edge or corner the fill starts from (meaning depends on the method).
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Designer value; write it through SetFillAmount, which keeps it in 0..1.
    float fillAmount = 1.0f;

    void SetFillAmount(float value);
    // The sprite's size in pixels.
    float PreferredSize(int axis) const override;

    void Awake() override;
};

// A texture on a canvas, showing the uvRect part of it.
class RawImage : public Graphic {
public:
    Ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
