#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/services/Service.h"

namespace engine {

// Where fetched configuration values came from.
enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

struct ConfigResponse {
    ConfigOrigin origin = ConfigOrigin::Default;
};

// Remote configuration: a fetch answered on a later frame, then typed values by key.
class RemoteConfigService : public Service {
public:
    using Callback = std::function<void(const ConfigResponse&)>;

    virtual void Fetch(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes, Callback callback) = 0;
    virtual std::optional<nlohmann::json> GetValue(const std::string& key) const = 0;

    // Raised after every completed fetch (before the fetch's own callback).
    Event<const ConfigResponse&>& fetchCompleted() { return fetchCompleted_; }

private:
    Event<const ConfigResponse&> fetchCompleted_;
};

// The current world's remote configuration (the local stand-in unless another was installed).
class RemoteConfig {
public:
    static RemoteConfigService& Current();
    static void Install(std::unique_ptr<RemoteConfigService> service);

    static void Fetch(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes,
                      RemoteConfigService::Callback callback = {});
    static Event<const ConfigResponse&>& fetchCompleted() { return Current().fetchCompleted(); }

    // The value under key when it has the asked type, else the fallback.
    static bool GetBool(const std::string& key, bool fallback = false);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static std::string GetString(const std::string& key, const std::string& fallback = "");

    static const char* OriginName(ConfigOrigin origin);
};

// Answers fetches from "remote_config.json" in the data folder: {"origin": "Remote"|"Cached",
// "values": {...}} ("origin" defaults to "Remote"). Without the file, or with a malformed one
// (logged), the answer is origin Default with no values. Every answer is logged with its origin.
class LocalRemoteConfig : public RemoteConfigService {
public:
    static constexpr const char* kFileName = "remote_config.json";

    void Fetch(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes, Callback callback) override;
    std::optional<nlohmann::json> GetValue(const std::string& key) const override;
    void Tick() override;

private:
    std::vector<Callback> pending_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
