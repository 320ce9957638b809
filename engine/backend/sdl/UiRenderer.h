#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/TtfTextCache.h"

namespace engine {

class GameObject;
class Image;
class RawImage;
class Text;

// Draws the overlay canvases over the frame, lowest sorting order first and each tree in hierarchy
// order: images (sprites, fill amount), raw images, text; canvas groups fade their branches. Also the
// rewarded-video overlay.
class UiRenderer {
public:
    UiRenderer(GlRenderer& gl, TtfTextCache& text) : gl_(gl), text_(text) {}

    void DrawCanvases();
    void DrawRewardedOverlay(float secondsLeft);

private:
    void DrawTree(GameObject& object, float scale);
    void DrawImage(Image& image, float alpha);
    void DrawRawImage(RawImage& image, float alpha);
    void DrawText(Text& text, float alpha, float scale);
    // Text in a screen rectangle, one run list, no markup.
    void DrawLabel(const std::string& s, Rect box, int pixelSize, Color color);

    GlRenderer& gl_;
    TtfTextCache& text_;
    std::vector<GlVertex> scratch_;
};

}  // namespace engine
