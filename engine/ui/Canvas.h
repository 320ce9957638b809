#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// Root of a UI tree. Only overlay canvases exist here: the canvas covers the screen, its world space is
// screen pixels (origin bottom-left), and its rectangle is the screen divided by the scale factor of a
// CanvasScaler on the same object (1 without one).
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    // Throws std::runtime_error("Canvas must be Overlay.") for any other render mode.
    static void RequireOverlay(const Canvas& canvas);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    float scaleFactor() const;

    // Lays the canvas rectangle over the screen (called when its RectTransform is read).
    void ApplyScreen(RectTransform& rect);

    void Awake() override;
};

// Scales a canvas to a reference resolution, matching width, height or a blend of both (0 = width,
// 1 = height, blended in log space).
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.0f;

    float ComputeScale(Vector2 screenSize) const;
};

}  // namespace engine
