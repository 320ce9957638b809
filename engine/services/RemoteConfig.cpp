/*
 * Serves typed configuration values by key and, locally, answers fetches from a file. Fetch only
 * queues its callback; Tick then reads the file once for all queued fetches, replaces the values
 * and reports the origin. Until the first such Tick there are no values and the getters return
 * their fallbacks.
 */
#include "engine/services/RemoteConfig.h"

#include "engine/core/DataFiles.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

RemoteConfigService& RemoteConfig::Current() { return CurrentService<RemoteConfigService, LocalRemoteConfig>(); }

void RemoteConfig::Install(std::unique_ptr<RemoteConfigService> service) { InstallService(std::move(service)); }

void RemoteConfig::Fetch(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes,
                         RemoteConfigService::Callback callback) {
    Current().Fetch(userAttributes, appAttributes, std::move(callback));
}

namespace {
// Falls back both when the key is absent and when JsonAs yields nothing for its value, without
// logging either case.
template <class T>
T Typed(const std::string& key, T fallback) {
    const auto v = RemoteConfig::Current().GetValue(key);
    if (!v) return fallback;
    const auto typed = detail::JsonAs<T>(*v);
    return typed ? *typed : fallback;
}
}  // namespace

bool RemoteConfig::GetBool(const std::string& key, bool fallback) { return Typed(key, fallback); }
int RemoteConfig::GetInt(const std::string& key, int fallback) { return Typed(key, fallback); }
float RemoteConfig::GetFloat(const std::string& key, float fallback) { return Typed(key, fallback); }
std::string RemoteConfig::GetString(const std::string& key, const std::string& fallback) { return Typed(key, fallback); }

const char* RemoteConfig::OriginName(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Cached: return "Cached";
        case ConfigOrigin::Remote: return "Remote";
        case ConfigOrigin::Default: break;
    }
    return "Default";
}

// Both attribute sets are ignored here. An empty callback is queued as well, because the entry
// itself is what makes Tick do the fetch.
void LocalRemoteConfig::Fetch(const nlohmann::json&, const nlohmann::json&, Callback callback) {
    pending_.push_back(std::move(callback));
}

std::optional<nlohmann::json> LocalRemoteConfig::GetValue(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return *it;
}

void LocalRemoteConfig::Tick() {
    if (pending_.empty()) return;
    ConfigResponse response;
    // Old values are dropped before reading, so a file that has vanished or become malformed
    // brings the fallbacks back rather than keeping earlier values.
    values_ = nlohmann::json::object();
    if (const auto text = DataFiles::ReadText(kFileName)) {
        std::string error;
        const auto j = ParseJson(*text, error);
        if (!j || !j->is_object()) {
            Log::Warning(std::string("Remote config: ") + kFileName + " is malformed" +
                         (error.empty() ? "" : ": " + error) + "; using defaults");
        } else {
            response.origin = ConfigOrigin::Remote;
            // Only the exact string "Cached" changes the origin; a missing key or other content
            // leaves it Remote.
            if (const auto o = j->find("origin"); o != j->end() && *o == "Cached") response.origin = ConfigOrigin::Cached;
            if (const auto v = j->find("values"); v != j->end() && v->is_object()) values_ = *v;
        }
    }
    Log::Info(std::string("Remote config fetched; origin ") + RemoteConfig::OriginName(response.origin));
    // The queue is emptied before anything runs, so a Fetch made from a listener or callback is
    // queued for the next Tick and does not disturb the loop below.
    auto callbacks = std::move(pending_);
    pending_.clear();
    World* w = World::Current();
    auto run = [&](auto&& f) { w ? w->Guard("remote config callback", nullptr, f) : f(); };
    // Three fetches queued together give one event followed by three callbacks, all with the same
    // response and with the new values already readable.
    run([&] { fetchCompleted().Invoke(response); });
    for (auto& cb : callbacks)
        if (cb) run([&] { cb(response); });
}

}  // namespace engine
