#include "modules/StringUtils.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

#include "engine/core/Log.h"

namespace Utilities {
namespace {

// Unicode character classes come from the C library's UTF-8 tables, independent of the process locale.
locale_t UnicodeLocale() {
    static const locale_t locale = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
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

std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t value = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length != 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) valid = false;
            value = (value << 6) | (next & 0x3F);
        }
        if (!valid) {
            length = 1;
            value = 0xFFFD;
        }
        out.push_back({value, text.substr(i, length)});
        i += length;
    }
    return out;
}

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
        const bool beforeLower = i > 0 && i + 1 < cps.size() && IsLower(cps[i + 1].value);
        if (upper && (afterLower || beforeLower)) out += mark;
        out += cps[i].bytes;
    }
    return out;
}

}  // namespace

std::string StringUtils::AddSpaces(std::string_view inputString) { return MarkWordStarts(inputString, " "); }

std::string StringUtils::ToLowerWithUnderScore(std::string_view inputString) {
    const std::string marked = MarkWordStarts(inputString, "_");
    std::string out;
    for (const auto& cp : Decode(marked)) {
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

std::string StringUtils::FormatWith(std::string_view format, const std::vector<std::string>& objects) {
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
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
        const size_t close = format.find('}', i);
        size_t digits = i + 1;
        size_t index = 0;
        while (digits < format.size() && format[digits] >= '0' && format[digits] <= '9' && digits - i < 9)
            index = index * 10 + static_cast<size_t>(format[digits++] - '0');
        const bool wellFormed = close != std::string_view::npos && digits > i + 1 &&
                                (format[digits] == '}' || format[digits] == ',' || format[digits] == ':');
        if (!wellFormed || index >= objects.size()) {
            engine::Log::Warning("FormatWith: placeholder without an argument in \"" + std::string(format) + "\"");
            const size_t end = close == std::string_view::npos ? format.size() : close + 1;
            out += format.substr(i, end - i);
            i = end;
            continue;
        }
        out += objects[index];
        i = close + 1;
    }
    return out;
}

}  // namespace Utilities
