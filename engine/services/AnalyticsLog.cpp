#include "engine/services/AnalyticsLog.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/core/DataFiles.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

bool AnalyticsLog::Append(const std::string& kind, const char* idKey, const std::string& id,
                          const nlohmann::json& values) {
    nlohmann::json line = nlohmann::json::object();
    line["kind"] = kind;
    line[idKey] = id;
    line["values"] = values.is_object() ? values : nlohmann::json::object();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    line["time"] = double(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) / 1000.0;
    const std::string text = DumpCompact(line) + "\n";

    if (DataFiles::Folder().empty()) {
        Log::Error("Analytics: no data folder; event dropped");
        return false;
    }
    const auto path = DataFiles::Folder() / kFileName;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "ab"), &std::fclose);
    if (!file || std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() || std::fflush(file.get()) != 0) {
        Log::Error("Analytics: cannot append to " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine
