#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Analytics events as JSON lines in "analytics.jsonl" in the data folder, one object per line:
//   {"kind":"custom","name":"...","values":{...},"time":1766736000.123}
//   {"kind":"progress","name":"...","values":{"status":"undefined","score":20},"time":...}
//   {"kind":"design","id":"...","values":{"value":1.5},"time":...}
// time is seconds since 1970 (UTC). Each line is written with one append and flushed.
class AnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // Adds "kind", the id key ("name" or "id"), "values" and "time"; false (logged) when the file
    // cannot be written.
    static bool Append(const std::string& kind, const char* idKey, const std::string& id, const nlohmann::json& values);
};

}  // namespace engine
