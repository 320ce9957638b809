/*
 * Copies a translated text from left to right in a single pass, swapping each three-character
 * placeholder for the next parameter, so braces inside an inserted parameter are not scanned
 * again.
 */
#include "toolkit/LocalizedExtension.h"

#include "engine/core/Log.h"

std::string LocalizedExtension::GetStringWithParameters(std::string_view translated,
                                                        const std::vector<std::string>& parameters) {
    std::string out;
    out.reserve(translated.size());
    size_t next = 0;
    bool reportedShort = false;
    for (size_t i = 0; i < translated.size(); ++i) {
        if (translated[i] == '{' && i + 2 < translated.size()) {
            if (next < parameters.size()) {
                // Order of appearance decides, not the number: "{1} {0}" with the parameters a and
                // b gives "a b".
                out += parameters[next++];
                i += 2;
                continue;
            }
            if (!reportedShort) {
                engine::Log::Warning("LocalizedExtension: more placeholders than parameters in '" + std::string(translated) + "'");
                reportedShort = true;
            }
        }
        out.push_back(translated[i]);
    }
    return out;
}
