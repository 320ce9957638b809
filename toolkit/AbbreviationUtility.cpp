/*
 * Builds a table of powers of ten and their suffixes on first use, then shortens a number by the
 * largest power that is not above its magnitude. The quotient is written out in full and cut as
 * text, so no digit is ever rounded up. Numbers below the smallest power take a separate path with
 * no suffix.
 */
#include "toolkit/AbbreviationUtility.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace Addons::Modules::AbbreviationUtilities {

namespace {

// 10^exponent exactly as the literal reads (a computed power may be off by an ulp).
double PowerOfTen(int exponent) {
    const std::string text = "1e" + std::to_string(exponent);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

AbbreviationUtility::Table MakeTable() {
    AbbreviationUtility::Table t;
    int exponent = 3;
    for (const char* s : {"K", "M", "B", "T", "Q", "A", "S"}) {
        // The exponent runs on through both loops: K is 3, S is 21, so AA starts at 24.
        t[PowerOfTen(exponent)] = s;
        exponent += 3;
    }
    for (char first = 'A'; first <= 'D'; ++first) {
        // The bound of 306 ends the list at DQ and keeps a further step of 3 from passing the
        // range of a double.
        for (char second = 'A'; second <= 'Z' && exponent <= 306; ++second) {
            t[PowerOfTen(exponent)] = std::string{first, second};
            exponent += 3;
        }
    }
    return t;
}

// The shortest text that reads back as the same number, without an exponent.
std::string Text(double v) {
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::fixed);
    return res.ec == std::errc() ? std::string(buf, res.ptr) : std::string("0");
}

}  // namespace

const AbbreviationUtility::Table& AbbreviationUtility::abbreviations() {
    static const Table table = MakeTable();
    return table;
}

std::string AbbreviationUtility::AbbreviateNumber(double number, bool capital) {
    if (std::isnan(number)) return "NaN";
    // Negative numbers: the magnitude shortened, then the sign.
    const std::string sign = number < 0 ? "-" : "";
    const double magnitude = std::fabs(number);
    for (const auto& [power, suffix] : abbreviations()) {
        // The table runs from large to small, so the first power that passes is the right one.
        if (power > magnitude) continue;
        std::string text = Text(magnitude / power);
        // Keeps three digits and the point: 123.456 has its point at index 3 and becomes 123.4,
        // while 12.345 becomes 12.3.
        const size_t limit = text.size() > 3 && text[3] == '.' ? 5 : 4;
        if (text.size() > limit) text.resize(limit);
        for (char c : suffix) text += capital ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return sign + text;
    }
    std::string text = Text(magnitude);
    // Keeps one decimal: 12.345 has its point at 2, so four characters stay, 12.3.
    if (const size_t point = text.find('.'); point != std::string::npos) text.resize(std::min(text.size(), point + 2));
    return sign + text;
}

}  // namespace Addons::Modules::AbbreviationUtilities
