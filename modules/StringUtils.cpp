/*
 * Formats UTF-8 names and fills numbered placeholders. The name functions split text into code
 * points with Decode, test or change them through one shared C-library locale, and join the pieces
 * again, so bytes that fail to decode come out unchanged. FormatWith scans bytes instead, which
 * works because braces are ASCII and never occur inside a multi-byte character; it uses Decode
 * only to measure arguments for padding.
 */
#include "modules/StringUtils.h"

#include <clocale>
#include <optional>
#include <cwctype>
#include <locale.h>

#include "engine/core/Log.h"

namespace Utilities {
namespace {

// Unicode character classes come from the C library's UTF-8 tables, independent of the process locale.
locale_t UnicodeLocale() {
    // Created once on first use and kept for the life of the process, as every character test
    // needs it.
    static const locale_t locale = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        // If the system has no C.UTF-8 locale, the plain C one takes over, and then only ASCII
        // letters and blanks can be relied on.
        return l ? l : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
    }();
    return locale;
}

bool IsLower(char32_t c) { return iswlower_l(static_cast<wint_t>(c), UnicodeLocale()); }
bool IsUpper(char32_t c) { return iswupper_l(static_cast<wint_t>(c), UnicodeLocale()); }
bool IsSpace(char32_t c) { return iswspace_l(static_cast<wint_t>(c), UnicodeLocale()); }
char32_t ToLower(char32_t c) { return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), UnicodeLocale())); }

// Bytes that are not valid UTF-8 pass through as single units (U+FFFD stands in for them when tested).
struct CodePoint {
    char32_t value;
    std::string_view bytes;
};

// The returned pieces are views into the text, which has to outlive them.
std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length; 0 marks a byte that cannot start a character,
        // such as a stray continuation byte.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t value = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length != 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) valid = false;
            // Each continuation byte adds six bits: C3 A9 starts with 3, and 3 * 64 + 0x29 is
            // 0xE9.
            value = (value << 6) | (next & 0x3F);
        }
        if (!valid) {
            // Stepping over one byte only lets decoding resume at the next byte, so a broken
            // sequence does not swallow the valid character after it.
            length = 1;
            value = 0xFFFD;
        }
        out.push_back({value, text.substr(i, length)});
        i += length;
    }
    return out;
}

// Inverse of the bit packing in Decode, with one to four bytes chosen by the size of the value:
// 0xE9 becomes C3 A9.
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string MarkWordStarts(std::string_view input, std::string_view mark) {
    const auto cps = Decode(input);
    std::string out;
    for (size_t i = 0; i < cps.size(); ++i) {
        const bool upper = IsUpper(cps[i].value);
        const bool afterLower = i > 0 && IsLower(cps[i - 1].value);
        // This finds the last capital of a run as the start of a word: in HTTPServer only the S is
        // marked, giving "HTTP Server". The index test keeps a mark from opening the text.
        const bool beforeLower = i > 0 && i + 1 < cps.size() && IsLower(cps[i + 1].value);
        if (upper && (afterLower || beforeLower)) out += mark;
        out += cps[i].bytes;
    }
    return out;
}

}  // namespace

std::string StringUtils::AddSpaces(std::string_view inputString) { return MarkWordStarts(inputString, " "); }

std::string StringUtils::ToLowerWithUnderScore(std::string_view inputString) {
    // Held in a named variable because the decoded pieces point into it throughout the loop.
    const std::string marked = MarkWordStarts(inputString, "_");
    std::string out;
    for (const auto& cp : Decode(marked)) {
        // A replacement value whose bytes are not those of a real U+FFFD marks an undecodable
        // byte; encoding it would turn that one byte into three.
        if (cp.value == 0xFFFD && cp.bytes != "\xEF\xBF\xBD")
            out += cp.bytes;
        else
            Encode(ToLower(cp.value), out);
    }
    return out;
}

std::string StringUtils::RemoveSpaces(std::string_view inputString) {
    std::string out;
    for (const auto& cp : Decode(inputString))
        if (!IsSpace(cp.value)) out += cp.bytes;
    return out;
}

namespace {

// One format item after its opening brace: "index[,alignment][:formatString]}". The end is the
// position just past the closing brace.
struct FormatItem {
    size_t index = 0;
    long alignment = 0;
    size_t end = 0;
};

std::optional<FormatItem> ParseItem(std::string_view f, size_t i) {
    auto digits = [&](size_t& at, size_t& value) {
        // At most seven digits are read, which keeps the number far from overflow. An eighth digit
        // is left over, fails the tests further down and makes the whole item invalid.
        const size_t from = at;
        while (at < f.size() && f[at] >= '0' && f[at] <= '9' && at - from < 7) value = value * 10 + size_t(f[at++] - '0');
        return at > from;
    };
    auto blanks = [&](size_t& at) {
        while (at < f.size() && f[at] == ' ') ++at;
    };
    FormatItem item;
    size_t at = i + 1;
    if (!digits(at, item.index)) return std::nullopt;
    blanks(at);
    if (at < f.size() && f[at] == ',') {
        ++at;
        blanks(at);
        const bool left = at < f.size() && f[at] == '-';
        if (left) ++at;
        size_t width = 0;
        if (!digits(at, width)) return std::nullopt;
        item.alignment = left ? -long(width) : long(width);
        blanks(at);
    }
    // The format part is skipped up to the first closing brace. If there is none, find returns
    // npos and the next test rejects the item.
    if (at < f.size() && f[at] == ':') at = f.find('}', at);
    if (at >= f.size() || f[at] != '}') return std::nullopt;
    item.end = at + 1;
    return item;
}

}  // namespace

std::string StringUtils::FormatWith(std::string_view format, const std::vector<std::string>& objects) {
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and takes
        // no argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        const auto item = ParseItem(format, i);
        if (!item || item->index >= objects.size()) {
            engine::Log::Warning("FormatWith: placeholder without an argument in \"" + std::string(format) + "\"");
            // The rejected placeholder is copied through its closing brace, or to the end of the
            // text if there is none, so the scan always moves on.
            const size_t close = format.find('}', i);
            const size_t end = close == std::string_view::npos ? format.size() : close + 1;
            out += format.substr(i, end - i);
            i = end;
            continue;
        }
        // The arguments are text: a format string has no effect on them, the alignment pads them.
        const std::string& text = objects[item->index];
        const size_t width = size_t(item->alignment < 0 ? -item->alignment : item->alignment);
        // Width counts code points, not bytes: a lone é under "{0,5}" gets four blanks in front,
        // and "ab" under "{0,-5}" gets three behind.
        const size_t length = Decode(text).size();
        const std::string pad(width > length ? width - length : 0, ' ');
        out += item->alignment < 0 ? text + pad : pad + text;
        i = item->end;
    }
    return out;
}

}  // namespace Utilities
