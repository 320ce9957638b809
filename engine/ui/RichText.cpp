/*
 * Parses markup into runs of text or sprites that each carry a complete style. The parser scans
 * once from left to right; a recognised tag changes the style state or emits a sprite, and
 * whatever fails to parse stays in the output as literal text. Neighbouring text with equal style
 * is merged into one run. VisibleText and Links then work on the finished runs alone and never
 * look at the markup again.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};
// Names are lower case because ParseColor lowers its input before comparing. "green" is the
// half-bright shade, while "lime" gives Color::green().
constexpr std::array kNamedColors{
    NamedColor{"black", Color::black()},     NamedColor{"white", Color::white()},
    NamedColor{"red", Color::red()},         NamedColor{"green", {0.0f, 0.5f, 0.0f, 1.0f}},
    NamedColor{"lime", Color::green()},      NamedColor{"blue", Color::blue()},
    NamedColor{"yellow", {1, 1, 0, 1}},      NamedColor{"cyan", Color::cyan()},
    NamedColor{"magenta", Color::magenta()}, NamedColor{"orange", {1.0f, 0.647f, 0.0f, 1.0f}},
    NamedColor{"purple", {0.5f, 0.0f, 0.5f, 1.0f}}, NamedColor{"brown", {0.647f, 0.165f, 0.165f, 1.0f}},
    NamedColor{"grey", Color::gray()},       NamedColor{"gray", Color::gray()},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, hence the cast for bytes above 127.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A value as written after '=': quoted ("x" or 'x') or bare.
std::optional<std::string> Unquote(std::string_view v) {
    // An opening quote needs the same quote at the end, so "red' fails. A lone quote character
    // falls through to the bare case, which rejects it.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) {
        if (v.back() != v.front()) return std::nullopt;
        v = v.substr(1, v.size() - 2);
        if (v.find_first_of("\"'") != std::string_view::npos) return std::nullopt;
        return std::string(v);
    }
    // Bare values may be empty but hold no spaces or quotes; callers decide whether empty is
    // acceptable.
    if (v.find_first_of("\"' ") != std::string_view::npos) return std::nullopt;
    return std::string(v);
}

std::optional<int> ParseInt(std::string_view v, int min, int max) {
    int out = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // The whole string must be consumed, so "12px" fails, as do an empty string and a value too
    // large for int.
    if (ec != std::errc() || end != v.data() + v.size() || out < min || out > max) return std::nullopt;
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Open tags at the current point. Bold and italic need only a depth; the others are stacks whose
// last entry applies, so closing a tag brings back the enclosing value. Each kind is tracked
// apart, so tags of different kinds may overlap: <b><i></b></i> is accepted.
struct Style {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<int> sizes;
    std::vector<std::string> links;
};

// Serves one parse: Run moves the runs out and does not reset the style, so Parse creates a new
// one for each call.
class Parser {
public:
    std::vector<TextRun> Run(std::string_view s) {
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '<') {
                const size_t close = s.find('>', i + 1);
                const size_t nextOpen = s.find('<', i + 1);
                // A tag must close before the next '<' and within the length limit. In "a < b
                // <i>c</i>" the first '<' meets another '<' before any '>', so it stays text and
                // <i> still works.
                if (close != std::string_view::npos && close - i - 1 <= RichText::kMaxTagLength &&
                    (nextOpen == std::string_view::npos || nextOpen > close) && ApplyTag(s.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // Goes byte by byte; Append joins the bytes of a multi-byte character again, since no
            // style change falls between them.
            Append(std::string_view(&s[i], 1));
            ++i;
        }
        return std::move(runs_);
    }

private:
    TextRun Current() const {
        TextRun r;
        r.bold = style_.bold > 0;
        r.italic = style_.italic > 0;
        if (!style_.colors.empty()) r.color = style_.colors.back();
        if (!style_.sizes.empty()) r.size = style_.sizes.back();
        if (!style_.links.empty()) r.linkId = style_.links.back();
        return r;
    }
    static bool SameStyle(const TextRun& a, const TextRun& b) {
        auto sameColor = [](const std::optional<Color>& x, const std::optional<Color>& y) {
            if (x.has_value() != y.has_value()) return false;
            return !x || (x->r == y->r && x->g == y->g && x->b == y->b && x->a == y->a);
        };
        return a.bold == b.bold && a.italic == b.italic && a.size == b.size && a.linkId == b.linkId &&
               sameColor(a.color, b.color);
    }
    void Append(std::string_view text) {
        TextRun style = Current();
        // Sprite runs are never extended, so text after a sprite starts a new run even in the same
        // style.
        if (!runs_.empty() && !runs_.back().isSprite && SameStyle(runs_.back(), style)) {
            runs_.back().text += text;
            return;
        }
        style.text = std::string(text);
        runs_.push_back(std::move(style));
    }
    template <class V>
    static bool Pop(std::vector<V>& stack) {
        // A closing tag with nothing open reports false and so is shown as typed.
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }
    static bool Pop(int& depth) {
        if (depth == 0) return false;
        --depth;
        return true;
    }

    // Applies a tag (the text between '<' and '>'); false when it is not a well-formed tag.
    bool ApplyTag(std::string_view tag) {
        // Simple tags must match in full, ignoring case: <B> works, while "<b >" stays text.
        const std::string lower = Lower(tag);
        if (lower == "b") return ++style_.bold, true;
        if (lower == "i") return ++style_.italic, true;
        if (lower == "/b") return Pop(style_.bold);
        if (lower == "/i") return Pop(style_.italic);
        if (lower == "/color") return Pop(style_.colors);
        if (lower == "/size") return Pop(style_.sizes);
        if (lower == "/link") return Pop(style_.links);

        const size_t eq = tag.find('=');
        const size_t space = tag.find(' ');
        // npos is the largest size_t, so the minimum picks whichever separator exists, and is npos
        // only when both are missing.
        const size_t nameEnd = std::min(eq, space);
        if (nameEnd == std::string_view::npos) return false;
        const std::string name = Lower(tag.substr(0, nameEnd));
        if (name == "sprite") return ApplySprite(tag.substr(nameEnd));
        // Rejects a space before '=', as in <color =red>; a space after it is trimmed.
        if (eq != nameEnd) return false;
        const auto value = Unquote(Trim(tag.substr(eq + 1)));
        if (!value) return false;
        if (name == "color") {
            const auto c = RichText::ParseColor(*value);
            if (!c) return false;
            style_.colors.push_back(*c);
            return true;
        }
        if (name == "size") {
            const auto n = ParseInt(*value, 1, RichText::kMaxSize);
            if (!n) return false;
            style_.sizes.push_back(*n);
            return true;
        }
        if (name == "link") {
            if (value->empty()) return false;
            style_.links.push_back(*value);
            return true;
        }
        return false;
    }

    // "=N", " index=N" or " name=x" (quotes optional).
    bool ApplySprite(std::string_view rest) {
        // A sprite takes the style in force, so one inside a link carries that link's id.
        TextRun run = Current();
        run.isSprite = true;
        if (!rest.empty() && rest.front() == '=') {
            const auto v = Unquote(Trim(rest.substr(1)));
            const auto n = v ? ParseInt(*v, 0, 1 << 20) : std::nullopt;
            if (!n) return false;
            run.spriteIndex = *n;
        } else {
            rest = Trim(rest);
            const size_t eq = rest.find('=');
            if (eq == std::string_view::npos) return false;
            const std::string key = Lower(Trim(rest.substr(0, eq)));
            // All after the first '=' is the value, so "index=3 name=x" fails because the bare
            // value contains a space.
            const auto v = Unquote(Trim(rest.substr(eq + 1)));
            if (!v) return false;
            if (key == "index") {
                const auto n = ParseInt(*v, 0, 1 << 20);
                if (!n) return false;
                run.spriteIndex = *n;
            } else if (key == "name" && !v->empty()) {
                run.spriteName = *v;
            } else {
                return false;
            }
        }
        runs_.push_back(std::move(run));
        return true;
    }

    Style style_;
    std::vector<TextRun> runs_;
};

// Returns -1 for a character that is not a hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
    if (!v.empty() && v.front() == '#') {
        // Accepts #RRGGBB or #RRGGBBAA; without the last pair alpha stays 1.
        if (v.size() != 7 && v.size() != 9) return std::nullopt;
        float ch[4] = {1, 1, 1, 1};
        for (size_t k = 0; k + 1 < v.size(); k += 2) {
            const int hi = HexDigit(v[k + 1]), lo = HexDigit(v[k + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // k steps over digit pairs after the '#': for #FF8000, k = 2 reads "80", so ch[1] =
            // 128 / 255, about 0.5.
            ch[k / 2] = float(hi * 16 + lo) / 255.0f;
        }
        return Color(ch[0], ch[1], ch[2], ch[3]);
    }
    const std::string name = Lower(v);
    for (const auto& nc : kNamedColors)
        if (nc.name == name) return nc.color;
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view markup) { return Parser().Run(markup); }

std::vector<TextRun> RichText::Plain(std::string_view text) {
    // Empty text gives no runs, as Parse does for empty markup.
    if (text.empty()) return {};
    TextRun r;
    r.text = std::string(text);
    return {std::move(r)};
}

std::string RichText::VisibleText(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& r : runs) out += r.text;
    return out;
}

// Joins consecutive runs with the same id, so a link whose colour changes midway is still one
// entry. Text outside links ends the entry, and the same id later starts another.
std::vector<TextLink> RichText::Links(const std::vector<TextRun>& runs) {
    std::vector<TextLink> out;
    bool previousInLink = false;
    for (const auto& r : runs) {
        if (r.linkId.empty()) {
            previousInLink = false;
            continue;
        }
        // previousInLink is tested first, so out.back() is read only once out has an entry.
        if (!previousInLink || out.back().id != r.linkId) out.push_back({r.linkId, ""});
        out.back().text += r.text;
        previousInLink = true;
    }
    return out;
}

}  // namespace engine
