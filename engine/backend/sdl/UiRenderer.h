#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/TtfTextCache.h"

namespace engine {

class Text;

// Draws the overlay canvases' draw list (engine/render/UiDrawList) over the frame, laying out its texts
// with the fonts; also the rewarded-video overlay.
class UiRenderer {
public:
    UiRenderer(GlRenderer& gl, TtfTextCache& text) : gl_(gl), text_(text) {}

    void DrawCanvases();
    void DrawRewardedOverlay(float secondsLeft);

private:
    void DrawText(Text& text, float alpha, float scale);
    // Text in a screen rectangle, one run list, no markup.
    void DrawLabel(const std::string& s, Rect box, int pixelSize, Color color);

    GlRenderer& gl_;
    TtfTextCache& text_;
    std::vector<GlVertex> scratch_;
};

}  // namespace engine
