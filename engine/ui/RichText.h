#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// One stretch of text with one style, or one inline sprite.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    std::optional<int> size;
    std::string linkId;  // empty: not in a link
    // Inline sprite (text is then empty): by index, or by name when index is -1.
    bool isSprite = false;
    int spriteIndex = -1;
    std::string spriteName;
};

struct TextLink {
    std::string id;
    std::string text;
};

// Rich text markup: <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA> or a colour name, <size=N>,
// <sprite index=N> / <sprite=N> / <sprite name="x">, <link="id">...</link>. Tags nest; each closing tag
// ends the innermost open tag of its own kind; unclosed tags run to the end. Anything that is not a
// well-formed tag (unknown names, bad values, a closing tag with nothing open) stays as literal text.
class RichText {
public:
    static constexpr size_t kMaxTagLength = 128;
    static constexpr int kMaxSize = 1000;

    static std::vector<TextRun> Parse(std::string_view markup);
    // The whole text as one plain run (for text from outside that must not be read as markup).
    static std::vector<TextRun> Plain(std::string_view text);
    // The visible characters of the runs (sprites contribute nothing).
    static std::string VisibleText(const std::vector<TextRun>& runs);
    // Links in order of appearance, with their visible text.
    static std::vector<TextLink> Links(const std::vector<TextRun>& runs);
    // "#RRGGBB", "#RRGGBBAA" or a colour name.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
