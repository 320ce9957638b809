/*
 * Reads, writes and deletes files by plain name inside one process-wide folder. The functions that
 * take a name pass it through Resolve, which refuses names that could leave the folder and fails
 * while no folder is set. WriteTextAtomic writes a temporary file and renames it over the target,
 * and RemoveStaleTemporaries later finds leftovers by the same name pattern. Failures are reported
 * through return values, so SetFolder has to come first and callers have to check the results.
 */
#include "engine/core/DataFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

// An empty path stands for "no folder set" throughout this code.
std::filesystem::path& FolderPath() {
    static std::filesystem::path folder;
    return folder;
}

// Owns a file descriptor.
class Fd {
public:
    // A negative fd from a failed open is allowed: get() shows it and the destructor leaves it
    // alone.
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // given to another file.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the result (close can report a late write error).
    bool Close() {
        const int fd = fd_;
        // Cleared before closing, so the destructor does not close it again, even when close
        // reports an error.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool IsValidName(std::string_view name) {
    if (name.empty() || name == ".") return false;
    // Refuses ".." anywhere, so "a..b" is not a valid name either.
    if (name.find("..") != std::string_view::npos) return false;
    // The length 3 is spelled out because the set contains a NUL, which would otherwise end it
    // after the backslash.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Call this right after the failure, before another call can change errno.
std::string ErrnoText() { return std::strerror(errno); }

// Resolves name inside the folder, or logs why it cannot.
std::optional<std::filesystem::path> Resolve(std::string_view name, const char* action) {
    if (!IsValidName(name)) {
        // The logged name is cut at its first NUL; without one, find returns npos and the whole
        // name is shown.
        Log::Error(std::string("DataFiles: ") + action + ": refused file name '" +
                   std::string(name.substr(0, name.find('\0'))) + "'");
        return std::nullopt;
    }
    if (FolderPath().empty()) {
        Log::Error(std::string("DataFiles: ") + action + " '" + std::string(name) + "': no data folder set");
        return std::nullopt;
    }
    return FolderPath() / std::string(name);
}

// write may take only part of the text: if 4 of 10 bytes go out, the loop carries on with the
// other 6. A call interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Syncing a file does not cover its directory entry, so a rename is only sure to survive a power
// loss once the folder is synced too.
bool SyncFolder(const std::filesystem::path& folder) {
    const Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.get() >= 0 && ::fsync(dir.get()) == 0;
}

}  // namespace

void DataFiles::SetFolder(const std::filesystem::path& folder) { FolderPath() = folder; }

const std::filesystem::path& DataFiles::Folder() { return FolderPath(); }

std::optional<std::string> DataFiles::ReadText(std::string_view name) {
    const auto path = Resolve(name, "read");
    if (!path) return std::nullopt;
    // A link planted in the folder is not followed.
    const Fd file(::open(path->c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0) {
        // A missing file is an ordinary answer and is not logged. Callers get nullopt for both
        // cases, while an existing empty file gives an empty string.
        if (errno != ENOENT) Log::Error("DataFiles: cannot read " + path->string() + ": " + ErrnoText());
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            Log::Error("DataFiles: cannot read " + path->string() + ": " + ErrnoText());
            // Whatever was read before the error is dropped, so callers never get part of a file.
            return std::nullopt;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

// Readers see either the old file or the complete new one. The order matters: the text is synced
// before the rename, as otherwise a crash could leave the new name on a file whose content never
// reached the disk.
bool DataFiles::WriteTextAtomic(std::string_view name, std::string_view text) {
    const auto path = Resolve(name, "write");
    if (!path) return false;
    // The temporary file sits next to the target so the rename never crosses filesystems.
    std::string temp = (FolderPath() / ("." + std::string(name) + ".tmp-XXXXXX")).string();
    // mkostemp replaces the X's inside temp, so the later rename and unlink use the real name. It
    // creates the file for the owner only, and the target takes on those permissions with the
    // rename.
    Fd file(::mkostemp(temp.data(), O_CLOEXEC));
    if (file.get() < 0) {
        Log::Error("DataFiles: cannot write " + path->string() + ": " + ErrnoText());
        return false;
    }
    const auto fail = [&](const char* step) {
        // Logged before the unlink, which could overwrite errno.
        Log::Error("DataFiles: cannot write " + path->string() + " (" + step + "): " + ErrnoText());
        ::unlink(temp.c_str());
        return false;
    };
    if (!WriteAll(file.get(), text)) return fail("write");
    if (::fsync(file.get()) != 0) return fail("sync");
    if (!file.Close()) return fail("close");
    if (::rename(temp.c_str(), path->c_str()) != 0) return fail("rename");
    // The target already holds the new text here; false means only that the rename may not survive
    // a crash.
    if (!SyncFolder(FolderPath())) {
        Log::Error("DataFiles: wrote " + path->string() + " but cannot sync its folder: " + ErrnoText());
        return false;
    }
    return true;
}

bool DataFiles::Exists(std::string_view name) {
    const auto path = Resolve(name, "check");
    if (!path) return false;
    // Errors are taken as "no", and so is a directory of that name.
    std::error_code ec;
    return std::filesystem::is_regular_file(*path, ec);
}

bool DataFiles::Delete(std::string_view name) {
    const auto path = Resolve(name, "delete");
    if (!path) return false;
    // True only when a file was really removed; a missing one gives false without a log line.
    if (::unlink(path->c_str()) == 0) return true;
    if (errno != ENOENT) Log::Error("DataFiles: cannot delete " + path->string() + ": " + ErrnoText());
    return false;
}

// Saves the given text under a new name and returns that name, leaving the original file as it is.
// The reason in why is logged whether or not the copy worked.
std::optional<std::string> DataFiles::KeepAside(std::string_view name, std::string_view text, std::string_view why) {
    const auto copy = [&]() -> std::optional<std::string> {
        if (!Resolve(name, "keep aside")) return std::nullopt;
        for (int n = 1; n < 10000; ++n) {
            const std::string aside = std::string(name) + ".unreadable-" + std::to_string(n);
            const std::filesystem::path path = FolderPath() / aside;
            // O_EXCL makes sure an earlier copy is never overwritten: if "save.unreadable-1"
            // exists, the open fails with EEXIST and number 2 is tried. Other errors end the
            // search, as a new number would not help.
            Fd file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
            if (file.get() < 0) {
                if (errno == EEXIST) continue;
                break;
            }
            // The copy counts only once it is written, synced and closed; otherwise the partial
            // file is removed.
            if (WriteAll(file.get(), text) && ::fsync(file.get()) == 0 && file.Close()) return aside;
            ::unlink(path.c_str());
            break;
        }
        return std::nullopt;
    };
    const auto aside = copy();
    Log::Warning(std::string(why) + "; " +
                 (aside ? "kept a copy in " + *aside : "no copy could be kept (" + ErrnoText() + ")"));
    return aside;
}

// A temporary file still being written matches as well, so run this while no WriteTextAtomic is in
// progress.
int DataFiles::RemoveStaleTemporaries() {
    if (FolderPath().empty()) return 0;
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    // The error_code forms do not throw; an error while listing ends the loop, and what was
    // removed so far still counts.
    for (fs::directory_iterator it(FolderPath(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // The names WriteTextAtomic gives its temporary files: ".<name>.tmp-XXXXXX".
        const size_t mark = file.rfind(".tmp-");
        // 11 is ".tmp-" plus the six characters from mkostemp: ".save.json.tmp-a1B2c3" has its
        // mark at 10 and a length of 21. rfind takes the last mark, so a name that itself contains
        // ".tmp-" still works.
        if (file.size() < 2 || file[0] != '.' || mark == std::string::npos || file.size() - mark != 11) continue;
        std::error_code typeError;
        // is_regular_file follows links, so links need their own test.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    if (removed > 0)
        Log::Warning("DataFiles: removed " + std::to_string(removed) + " unfinished temporary file(s) from " +
                     FolderPath().string());
    return removed;
}

bool DataFiles::CheckWritable(std::string& error) {
    if (FolderPath().empty()) {
        error = "no data folder set";
        return false;
    }
    // Creating a real file tests the folder itself, including read-only mounts that permission
    // bits do not show. The name fits the pattern of RemoveStaleTemporaries, so a probe left by a
    // crash is cleared up later.
    std::string probe = (FolderPath() / ".write-check.tmp-XXXXXX").string();
    const Fd file(::mkostemp(probe.data(), O_CLOEXEC));
    if (file.get() < 0) {
        error = ErrnoText();
        return false;
    }
    ::unlink(probe.c_str());
    return true;
}

}  // namespace engine
