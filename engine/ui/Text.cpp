/*
 * Holds a text element's cached markup runs and a simple layout used for measuring and for finding
 * links. Both PreferredSize and FindLinkAt get their runs from runs() and lay them out afresh
 * through LayOut, so they agree on glyph and line sizes. Link lookup then shifts the screen point
 * by the alignment and tests it against those lines.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetPlainText(std::string value) {
    text = std::move(value);
    richText = false;
}

const std::vector<TextRun>& Text::runs() const {
    // The fields are public and can be written directly, so the cache compares the contents
    // instead of relying on setters. A new parse replaces runs_, which ends the life of references
    // into the old runs.
    if (!parsed_ || parsedText_ != text || parsedRich_ != richText) {
        runs_ = richText ? RichText::Parse(text) : RichText::Plain(text);
        parsedText_ = text;
        parsedRich_ = richText;
        parsed_ = true;
    }
    return runs_;
}

namespace {
struct Glyph {
    float x0, x1;
    // Points into the linkId of a run, so the runs must outlive the layout; null outside links.
    const std::string* link;
};
struct Line {
    std::vector<Glyph> glyphs;
    float width = 0;
    float height = 0;
};

// Headless line layout: one line per '\n', no wrapping.
std::vector<Line> LayOut(const std::vector<TextRun>& runs, int fontSize) {
    // Even empty text has one line: at size 14 it is 16.8 high and 0 wide.
    std::vector<Line> lines(1);
    const float base = float(std::max(1, fontSize));
    lines.back().height = base * Text::kLineHeight;
    for (const TextRun& run : runs) {
        const float size = run.size ? float(*run.size) : base;
        Line* line = &lines.back();
        // A larger run raises the line it starts on, even if its first character is a line break.
        line->height = std::max(line->height, size * Text::kLineHeight);
        auto advance = [&](float w) {
            line->glyphs.push_back({line->width, line->width + w, run.linkId.empty() ? nullptr : &run.linkId});
            line->width += w;
        };
        if (run.isSprite) {
            advance(size);
            continue;
        }
        for (unsigned char c : run.text) {
            // Skipping these counts a multi-byte character once, at its lead byte.
            if ((c & 0xC0) == 0x80) continue;  // UTF-8 continuation byte
            if (c == '\n') {
                lines.emplace_back();
                line = &lines.back();
                line->height = size * Text::kLineHeight;
                continue;
            }
            advance(size * Text::kAdvance);
        }
    }
    return lines;
}
}  // namespace

float Text::PreferredSize(int axis) const {
    const auto lines = LayOut(runs(), fontSize);
    float w = 0, h = 0;
    for (const auto& l : lines) {
        w = std::max(w, l.width);
        h += l.height;
    }
    return axis == 0 ? w : h;
}

std::optional<std::string> Text::FindLinkAt(Vector2 screenPoint) {
    RectTransform* rt = rectTransform();
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, nullptr, local))
        return std::nullopt;
    const auto lines = LayOut(runs(), fontSize);
    const Rect r = rt->rect();
    float total = 0;
    for (const auto& l : lines) total += l.height;
    // y measured downwards from the rectangle's top.
    const float down = r.yMax() - local.y - (r.height - total) * AnchorFraction(alignment, 1);
    float top = 0;
    for (const auto& l : lines) {
        if (down >= top && down < top + l.height) {
            // Each line is aligned by its own width: a 50 wide line in a 200 wide rectangle shifts
            // by 150 when right aligned.
            const float x = local.x - r.xMin() - (r.width - l.width) * AnchorFraction(alignment, 0);
            // Half-open ranges give a shared edge to the right-hand glyph only.
            for (const auto& g : l.glyphs)
                if (x >= g.x0 && x < g.x1) return g.link ? std::optional<std::string>(*g.link) : std::nullopt;
            return std::nullopt;
        }
        top += l.height;
    }
    return std::nullopt;
}

ISLE_TYPE(Text) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText);
}

}  // namespace engine
