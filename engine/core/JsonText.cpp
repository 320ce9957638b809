/*
 * Converts between text and JSON values; ParseJson first counts bracket depth in one flat pass, so
 * text over the limit never reaches the parser.
 */
#include "engine/core/JsonText.h"

#include <exception>

namespace engine {
namespace {

// True when brackets outside strings nest deeper than the limit.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    // In "a\"[" the backslash marks the next quote as text, so the string goes on and the bracket
    // is not counted.
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 256 open brackets pass, the 257th is refused.
            if (++depth > kMaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            // Stray closers can take this below zero; the parser rejects such text itself.
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string& error) {
    error.clear();
    if (NestsTooDeep(text)) {
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

std::string DumpCompact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
