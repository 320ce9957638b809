/*
 * Looks up display text by key in the table of one current language and fills numbered
 * placeholders. The static functions forward to the current instance, whose table is read on the
 * first lookup or by SetLanguage, whichever comes first. Switching replaces the whole table and
 * then raises the change event, so listeners that fetch their texts again see the new language.
 */
#include "engine/services/Localization.h"

#include <filesystem>

#include "engine/core/Application.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/scene/AssetDatabase.h"

namespace engine {

namespace {
// The code becomes part of a file path in Load, so slashes and dots must not pass. The cast
// matters because isalnum is undefined for negative char values.
bool ValidLanguage(std::string_view code) {
    return !code.empty() && code.size() <= 16 && std::all_of(code.begin(), code.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}
constexpr size_t kMaxIndexDigits = 9;
}  // namespace

Localization& Localization::Current() { return CurrentService<Localization, Localization>(); }

bool Localization::SetLanguage(std::string_view language) {
    if (!ValidLanguage(language)) {
        Log::Error("Localization: refusing language code '" + std::string(language) + "'");
        return false;
    }
    Localization& l = Current();
    // The result is not checked: with a missing table the language still changes, listeners are
    // still told, and lookups return their keys.
    l.Load(language);
    l.languageChanged_.Invoke();
    return true;
}

std::string Localization::language() { return Current().language_; }

std::string Localization::Get(std::string_view key) {
    const std::string* text = Current().Find(key);
    return text ? *text : std::string(key);
}

bool Localization::Has(std::string_view key) { return Current().Find(key) != nullptr; }

std::string Localization::GetFormatted(std::string_view key, std::span<const std::string> args) {
    return Format(Get(key), args);
}

Event<>& Localization::languageChanged() { return Current().languageChanged_; }

bool Localization::Load(std::string_view language) {
    // Makes a copy before assigning, which matters because EnsureLoaded passes a view of language_
    // itself.
    language_ = std::string(language);
    table_.clear();
    // Set even if reading fails below, so a missing table is not read and logged again on every
    // lookup.
    loaded_ = true;
    const std::string path = "strings/" + language_ + ".json";
    std::string error;
    const auto j = AssetDatabase::ReadJson(path, error);
    if (!j) {
        std::error_code ec;
        // Separates a file that exists but could not be read, a content error, from a language
        // with no table, which is only a warning.
        const auto file = AssetDatabase::Resolve(path, error);
        if (file && std::filesystem::exists(*file, ec))
            Application::ReportContentError("Localization: " + error);
        else
            Log::Warning("Localization: no string table " + path + (error.empty() ? "" : ": " + error));
        return false;
    }
    if (!j->is_object()) {
        Log::Warning("Localization: " + path + " is not an object of strings");
        return false;
    }
    int skipped = 0;
    for (const auto& [key, value] : j->items()) {
        if (value.is_string())
            table_.emplace(key, value.get<std::string>());
        else
            ++skipped;
    }
    if (skipped > 0) Log::Warning("Localization: " + path + ": " + std::to_string(skipped) + " non-text entries skipped");
    return true;
}

void Localization::EnsureLoaded() {
    if (!loaded_) Load(language_);
}

// The pointer refers into table_ and is valid only until the next Load; Get hands out a copy
// instead.
const std::string* Localization::Find(std::string_view key) {
    EnsureLoaded();
    const auto it = table_.find(std::string(key));
    return it == table_.end() ? nullptr : &it->second;
}

std::string Localization::Format(std::string_view text, std::span<const std::string> args) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            size_t j = i + 1;
            size_t index = 0;
            // Nine digits keep the index at 999999999 or less, so it cannot overflow; a longer
            // number does not reach its closing brace and stays as text.
            while (j < text.size() && j - i - 1 < kMaxIndexDigits && std::isdigit(static_cast<unsigned char>(text[j])))
                index = index * 10 + size_t(text[j++] - '0');
            // With two arguments, {1} becomes args[1], while {2} and {} are kept. Inserted text is
            // not scanned again, so braces inside an argument stay literal.
            if (j > i + 1 && j < text.size() && text[j] == '}' && index < args.size()) {
                out += args[index];
                i = j + 1;
                continue;
            }
        }
        // Only one character is copied on a mismatch, so in "{{0}" the second brace still starts a
        // placeholder.
        out += text[i++];
    }
    return out;
}

}  // namespace engine
