/*
 * Draws canvas items, laid-out text and a full-screen overlay as quads handed to the GL renderer.
 * DrawCanvases walks a freshly built draw list in order, sending triangle items straight to the
 * renderer and text items to DrawText. DrawLabel is the shorter path for one string centred in a
 * box, and DrawRewardedOverlay builds its screen from it. The text and overlay code shares
 * scratch_ as its vertex buffer, so it is cleared before a quad is added and drawn before it is
 * filled again.
 */
#include "engine/backend/sdl/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/DesktopPublisherSdk.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void UiRenderer::DrawCanvases() {
    const UiDrawList list = UiDrawList::Build();
    for (const UiDrawItem& item : list.items()) {
        if (item.text) DrawText(*item.text, item.alpha, item.scale);
        else gl_.DrawOverlay(item.triangles, gl_.resources().TextureFor(item.texture));
    }
}

// Works in two passes: the first splits the runs into lines of measured pieces, the second places
// and draws them. Alignment needs the width of a whole line and the height of all lines before the
// first quad can be placed.
void UiRenderer::DrawText(Text& text, float alpha, float scale) {
    struct Piece {
        TTF_Font* font = nullptr;
        std::string key;
        std::string text;
        Color color;
        int width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0;
        int height = 0;
    };
    std::vector<Line> lines(1);
    // Rounded, and never below 1: size 14 at scale 1.5 gives 21, size 1 at scale 0.2 gives 1.
    const int baseSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)));
    for (const TextRun& run : text.runs()) {
        const int size = run.size ? std::max(1, static_cast<int>(std::lround(static_cast<float>(*run.size) * scale))) : baseSize;
        TTF_Font* font = text_.Font(text.font, size, run.bold);
        // Nothing has been drawn yet at this point, so a font that cannot be had drops the whole
        // text, not just this run.
        if (!font) return;
        const int lineSkip = TTF_FontLineSkip(font);
        Color col = run.color.value_or(text.color);
        col.a *= alpha;
        if (run.isSprite) {
            // Inline sprites keep their place in the line as a blank of the text's size.
            lines.back().pieces.push_back({font, "", "", col, size});
            lines.back().width += size;
            lines.back().height = std::max(lines.back().height, lineSkip);
            continue;
        }
        std::size_t from = 0;
        // The test is <= so that an empty rest still adds a piece: "a\n" gives "a" and then an
        // empty piece, which gives the new line its height.
        while (from <= run.text.size()) {
            const std::size_t nl = run.text.find('\n', from);
            const std::string part = run.text.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
            // A bold run of font "Foo" at size 21 gets the key "Foo-b@21". Colour is left out
            // because it goes on the quad, not into the image.
            const std::string key = text.font + (run.bold ? "-b" : "") + "@" + std::to_string(size);
            const int w = text_.Measure(font, part);
            lines.back().pieces.push_back({font, key, part, col, w});
            lines.back().width += w;
            lines.back().height = std::max(lines.back().height, lineSkip);
            if (nl == std::string::npos) break;
            lines.emplace_back();
            from = nl + 1;
        }
    }
    int total = 0;
    for (Line& l : lines) {
        // Only a text without runs gets here with height 0, since each piece added above raises
        // its line to the font's line skip.
        if (l.height == 0) l.height = baseSize;
        total += l.height;
    }
    const auto corners = text.rectTransform()->GetWorldCorners();
    const float left = corners[0].x, bottom = corners[0].y, right = corners[2].x, top = corners[2].y;
    const float ax = AnchorFraction(text.alignment, 0), ay = AnchorFraction(text.alignment, 1);
    // With top 100, bottom 0 and total 40, a fraction of 0 starts at 100, 0.5 at 70 and 1 at 40,
    // which puts the last line on the bottom edge.
    float y = top - (top - bottom - static_cast<float>(total)) * ay;
    for (const Line& line : lines) {
        float x = left + (right - left - static_cast<float>(line.width)) * ax;
        for (const Piece& p : line.pieces) {
            const auto& img = text_.Render(p.font, p.key, p.text);
            if (img.texture) {
                scratch_.clear();
                const float h = static_cast<float>(img.height);
                // Images shorter than the line rest on its bottom: with line height 30 and image
                // height 20, the image starts 10 below the line's top.
                const float yTop = y - (static_cast<float>(line.height) - h);
                // Text images are stored top row first.
                UiDrawList::AddQuad(scratch_, UiDrawList::CornersOf(Rect(x, yTop - h, static_cast<float>(img.width), h)), {0, 0, 1, 1}, Rect(0, 1, 1, -1), p.color);
                gl_.DrawOverlay(scratch_, img.texture);
            }
            // The advance is the measured width and happens without a texture too, which is what
            // leaves the gap for a sprite.
            x += static_cast<float>(p.width);
        }
        y -= static_cast<float>(line.height);
    }
}

// Centres by the size of the rendered image. An image larger than the box spills over evenly: 120
// wide in a box of 100 starts 10 left of it.
void UiRenderer::DrawLabel(const std::string& s, Rect box, int pixelSize, Color color) {
    TTF_Font* font = text_.Font("DejaVuSans-Bold", pixelSize, false);
    const auto& img = text_.Render(font, "overlay@" + std::to_string(pixelSize), s);
    if (!img.texture) return;
    const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
    const float x = box.x + (box.width - w) * 0.5f, y = box.y + (box.height - h) * 0.5f;
    scratch_.clear();
    UiDrawList::AddQuad(scratch_, UiDrawList::CornersOf(Rect(x, y, w, h)), {0, 0, 1, 1}, Rect(0, 1, 1, -1), color);
    gl_.DrawOverlay(scratch_, img.texture);
}

void UiRenderer::DrawRewardedOverlay(float secondsLeft) {
    const float w = static_cast<float>(gl_.width()), h = static_cast<float>(gl_.height());
    scratch_.clear();
    UiDrawList::AddQuad(scratch_, UiDrawList::CornersOf(Rect(0, 0, w, h)), {0, 0, 1, 1}, {0, 0, 1, 1}, Color{0.05f, 0.05f, 0.08f, 0.96f});
    gl_.DrawOverlay(scratch_, 0);
    // 7% of the shorter side, at least 12: a 1280x720 screen gives 50, a 100x100 one gives 12.
    const int big = std::max(12, static_cast<int>(std::min(w, h) * 0.07f));
    DrawLabel("Rewarded video", Rect(0, h * 0.55f, w, h * 0.1f), big, Color{1, 1, 1, 1});
    // Rounded up, so 4.2 seconds shows 5 and the count does not reach 0 while time is left.
    DrawLabel(std::to_string(static_cast<int>(std::ceil(secondsLeft))), Rect(0, h * 0.4f, w, h * 0.12f), big * 2,
              Color{1, 0.85f, 0.3f, 1});
    // The rectangle comes from DesktopPublisherSdk, so the drawn button follows that class and is
    // not laid out a second time here.
    const Rect close = DesktopPublisherSdk::CloseButton({w, h});
    scratch_.clear();
    UiDrawList::AddQuad(scratch_, UiDrawList::CornersOf(close), {0, 0, 1, 1}, {0, 0, 1, 1}, Color{1, 1, 1, 0.25f});
    gl_.DrawOverlay(scratch_, 0);
    DrawLabel("X", close, static_cast<int>(close.height * 0.6f), Color{1, 1, 1, 1});
}

}  // namespace engine
