#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Persistent key-value store: int, float and string values by key, kept in
// "prefs.sqlite" in the data folder. Every write is its own committed
// transaction unless a Batch is open, so there is nothing to flush. Each key
// keeps the kind it was last written with; a getter of another kind returns
// its default.
//
// Before Open (or after Close, or when the file cannot be opened) the store
// lives in memory only and says so once in the log. Main thread only.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    // Opens (or creates) the store in dataFolder, closing any store already open.
    // A file that is not a usable store (damaged, or with any table, index,
    // view or trigger of its own) is moved aside unchanged under a name not yet
    // taken ("prefs.sqlite.corrupt", then "prefs.sqlite.corrupt-2", ...).
    // Returns false when it fell back to memory (nothing will be kept).
    static bool Open(const std::filesystem::path& dataFolder);
    static void Close();

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes are committed as they happen; kept for callers that save explicitly.
    static void Save();

    // Groups the writes made while it lives into one transaction: all of them
    // or none survive a crash. Batches nest; the outermost one commits.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // Fault injection for crash tests: called just before each commit reaches
    // the file (a lone write, or the end of the outermost batch). Empty: none.
    using CommitHook = std::function<void()>;
    static void SetCommitHook(CommitHook hook);
};

}  // namespace engine
