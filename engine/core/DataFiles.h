#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text files in the data folder. Names are plain file names inside the folder:
// empty names, absolute paths, "..", path separators and NULs are refused with
// one log line, so a name never reaches outside it.
class DataFiles {
public:
    static void SetFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& Folder();

    // The whole file, or nullopt when it is absent (silently) or unreadable (logged).
    static std::optional<std::string> ReadText(std::string_view name);
    // Replaces the file through a synced temporary file and a rename, so a crash
    // leaves either the old or the new text, never a mix. False (logged) on failure.
    static bool WriteTextAtomic(std::string_view name, std::string_view text);
    static bool Exists(std::string_view name);
    // True when a file was removed; false when there was none or it failed (logged).
    static bool Delete(std::string_view name);

    // Copies text that could not be used into "<name>.unreadable-N" with the first N not taken
    // (never over an older copy, never through a link) and logs one line: why, then where the copy
    // went. The copy's name, or nullopt when none could be made.
    static std::optional<std::string> KeepAside(std::string_view name, std::string_view text, std::string_view why);
    // Removes the temporary files of writes that a crash cut short; how many were removed.
    static int RemoveStaleTemporaries();
    // Whether a file can be created in the folder; the reason when not.
    static bool CheckWritable(std::string& error);
};

}  // namespace engine
