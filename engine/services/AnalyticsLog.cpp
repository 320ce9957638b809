/*
 * Builds one analytics event as a JSON object and appends it, newline-terminated, to the log in
 * the data folder. The file is opened and closed on each call, so no handle or buffer is kept
 * between events.
 */
#include "engine/services/AnalyticsLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>

#include "engine/core/DataFiles.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

bool AnalyticsLog::Append(const std::string& kind, const char* idKey, const std::string& id,
                          const nlohmann::json& values) {
    nlohmann::json line = nlohmann::json::object();
    line["kind"] = kind;
    line[idKey] = id;
    // Anything but an object, null included, is written as {}.
    line["values"] = values.is_object() ? values : nlohmann::json::object();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    line["time"] = double(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) / 1000.0;
    const std::string text = DumpCompact(line) + "\n";

    if (DataFiles::Folder().empty()) {
        Log::Error("Analytics: no data folder; event dropped");
        return false;
    }
    const auto path = DataFiles::Folder() / kFileName;
    // A link planted in the data folder is not followed.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool written = fd >= 0;
    std::string_view rest(text);
    // A write may take only part of the line, so the rest is retried from where it stopped; an
    // interrupted call is repeated unchanged.
    while (written && !rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) written = false;
        else rest.remove_prefix(static_cast<size_t>(n));
    }
    // Kept before close, which can overwrite errno. If the writes succeeded but close fails, this
    // stays 0 and the message uses the errno of close.
    const int error = written ? 0 : errno;
    if (fd >= 0 && ::close(fd) != 0 && written) written = false;
    if (!written) {
        Log::Error("Analytics: cannot append to " + path.string() + ": " + std::strerror(error ? error : errno));
        return false;
    }
    return true;
}

}  // namespace engine
