#pragma once
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/services/Service.h"

namespace engine {

// String tables in content/strings/<language>.json ({"key": "text", ...}). A key with no text reads
// as the key itself. The table of the current language loads on first use; "en" until told.
class Localization : public Service {
public:
    static constexpr const char* kDefaultLanguage = "en";

    // The current world's tables.
    static Localization& Current();

    // Switches language (letters, digits, '-' and '_' only, at most 16) and loads its table; a bad
    // code is refused (false, logged); a missing or malformed table leaves an empty one (logged).
    static bool SetLanguage(std::string_view language);
    static std::string language();
    static std::string Get(std::string_view key);
    static bool Has(std::string_view key);
    // Get, then Format with the arguments.
    static std::string GetFormatted(std::string_view key, std::span<const std::string> args);
    // Raised after the language changed.
    static Event<>& languageChanged();

    // Replaces each {n} (n = decimal index) with args[n]. A placeholder whose index is past the
    // arguments, is not a plain number or is not closed stays as written.
    static std::string Format(std::string_view text, std::span<const std::string> args);
    static std::string Format(std::string_view text, std::initializer_list<std::string> args) {
        return Format(text, std::span<const std::string>(args.begin(), args.size()));
    }

    // Instance side (through Current()).
    bool Load(std::string_view language);
    const std::string* Find(std::string_view key);

private:
    void EnsureLoaded();

    std::string language_ = kDefaultLanguage;
    std::unordered_map<std::string, std::string> table_;
    bool loaded_ = false;
    Event<> languageChanged_;
};

}  // namespace engine
