#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Addons::Modules::AbbreviationUtilities {

// Short texts of large numbers with a suffix per power of 1000 (K, M, B, T, Q, A, S, then AA to DQ).
class AbbreviationUtility {
public:
    // Largest power first.
    using Table = std::map<double, std::string, std::greater<double>>;
    static const Table& abbreviations();

    // 1234 gives "1.23K" ("1.23k" without capital); the digits are cut, not rounded.
    static std::string AbbreviateNumber(double number, bool capital = true);
    static std::string AbbreviateNumber(int number, bool capital = true) { return AbbreviateNumber(static_cast<double>(number), capital); }
    static std::string AbbreviateNumber(int64_t number, bool capital = true) { return AbbreviateNumber(static_cast<double>(number), capital); }
    static std::string AbbreviateNumber(uint64_t number, bool capital = true) { return AbbreviateNumber(static_cast<double>(number), capital); }
    static std::string AbbreviateNumber(float number, bool capital = true) { return AbbreviateNumber(static_cast<double>(number), capital); }
};

}  // namespace Addons::Modules::AbbreviationUtilities
