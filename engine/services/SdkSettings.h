#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// How the local SDK stand-in behaves. Read from "sdk.json" in the data folder; every key is optional:
//   rewardedReady (bool, true)            a rewarded video is ready
//   rewardedOutcome ("watched"|"closed"|"never", "watched")
//   rewardedDelayFrames (int >= 1, 2)     frames from Show to the closed callback
//   rewardedTimeoutSeconds (number > 0, 30) a video that never reports back closes as not watched
//   cohort (string or null, null)         "" also means no cohort
//   gdprApplies (bool, false)
//   crossPromoOutcome ("success"|"fail", "success")
//   crossPromoGame (string, "Promo Game")
//   crossPromoFailure ("NoFill"|"NotInitialized"|"NetworkError"|"Other", "NoFill")
//   analytics (bool, true)                append analytics events to analytics.jsonl
struct SdkSettings {
    enum class Outcome { Watched, Closed, Never };
    enum class PromoOutcome { Success, Fail };

    bool rewardedReady = true;
    Outcome rewardedOutcome = Outcome::Watched;
    int rewardedDelayFrames = 2;
    float rewardedTimeoutSeconds = 30.0f;
    std::optional<std::string> cohort;
    bool gdprApplies = false;
    PromoOutcome crossPromoOutcome = PromoOutcome::Success;
    std::string crossPromoGame = "Promo Game";
    int crossPromoFailure = 0;
    bool analytics = true;

    static constexpr const char* kFileName = "sdk.json";

    // Reads the keys above over the defaults; a key with a bad value keeps its default (one log line).
    static SdkSettings FromJson(const nlohmann::json& j);
    // sdk.json from the data folder; defaults when absent, unreadable or malformed (logged).
    static SdkSettings Load();
};

}  // namespace engine
