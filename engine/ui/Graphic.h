#pragma once
#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of everything drawn on a canvas: a colour and whether the pointer can hit it.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) the object, or null.
    Canvas* canvas() const;

    // Whether a pointer at the screen point hits this graphic: active, enabled, a raycast target, inside
    // the rectangle and not in a canvas group that lets rays through.
    virtual bool Raycast(Vector2 screenPoint);
    // The size the content asks for on an axis (0 horizontal, 1 vertical), for layout groups that
    // control their children's sizes; negative when the graphic has no opinion.
    virtual float PreferredSize(int /*axis*/) const { return -1.0f; }

    void Awake() override;
};

}  // namespace engine
