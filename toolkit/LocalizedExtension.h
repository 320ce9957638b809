#pragma once
#include <string>
#include <string_view>
#include <vector>

// Fills the {n} placeholders of a translated text, in order of appearance.
class LocalizedExtension {
public:
    // Each "{" with two characters after it takes the next parameter; the digit is not read.
    // Placeholders beyond the parameters, and a "{" too close to the end, are kept as written.
    static std::string GetStringWithParameters(std::string_view translated, const std::vector<std::string>& parameters);
};
