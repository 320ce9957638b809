/*
 * Turns sdk.json into settings by starting from the defaults and overwriting a field only when its
 * key holds an acceptable value. Load handles the file and the parsing, then passes the result to
 * FromJson, which checks each key separately so that one bad entry does not discard the others.
 */
#include "engine/services/SdkSettings.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/DataFiles.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

void Bad(const char* key) { Log::Warning(std::string("sdk.json: ignoring bad value of '") + key + "'"); }

// An absent key leaves the field alone silently; a value that does not convert leaves it alone
// with a warning.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& field) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    if (auto v = detail::JsonAs<T>(*it))
        field = *v;
    else
        Bad(key);
}

// Reads a string key that must be one of `names`; stores its index.
template <size_t N>
void ReadChoice(const nlohmann::json& j, const char* key, const std::array<std::string_view, N>& names, int& index) {
    // The index changes only on an exact, case-sensitive match, so the caller's starting value
    // survives as the default.
    const auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string())
        for (size_t i = 0; i < N; ++i)
            if (it->get<std::string>() == names[i]) {
                index = static_cast<int>(i);
                return;
            }
    Bad(key);
}

}  // namespace

SdkSettings SdkSettings::FromJson(const nlohmann::json& j) {
    SdkSettings s;
    if (!j.is_object()) {
        Log::Warning("sdk.json: expected an object; using defaults");
        return s;
    }
    Read(j, "rewardedReady", s.rewardedReady);
    int outcome = static_cast<int>(s.rewardedOutcome);
    // The names must stay in the order of the Outcome enumerators, since the index is cast
    // straight back: "closed" gives 1, which is Outcome::Closed.
    ReadChoice(j, "rewardedOutcome", std::array<std::string_view, 3>{"watched", "closed", "never"}, outcome);
    s.rewardedOutcome = static_cast<Outcome>(outcome);
    // Read into a copy that starts at the default, so an absent or mistyped key passes the range
    // check and is not reported a second time. A value of 0 fails it and the default of 2 stays.
    int delay = s.rewardedDelayFrames;
    Read(j, "rewardedDelayFrames", delay);
    if (delay >= 1)
        s.rewardedDelayFrames = delay;
    else
        Bad("rewardedDelayFrames");
    float timeout = s.rewardedTimeoutSeconds;
    Read(j, "rewardedTimeoutSeconds", timeout);
    if (std::isfinite(timeout) && timeout > 0)
        s.rewardedTimeoutSeconds = timeout;
    else
        Bad("rewardedTimeoutSeconds");
    if (const auto it = j.find("cohort"); it != j.end()) {
        if (it->is_null())
            s.cohort.reset();
        else if (it->is_string())
            s.cohort = it->get<std::string>().empty() ? std::nullopt : std::optional(it->get<std::string>());
        else
            Bad("cohort");
    }
    Read(j, "gdprApplies", s.gdprApplies);
    int promo = static_cast<int>(s.crossPromoOutcome);
    ReadChoice(j, "crossPromoOutcome", std::array<std::string_view, 2>{"success", "fail"}, promo);
    s.crossPromoOutcome = static_cast<PromoOutcome>(promo);
    Read(j, "crossPromoGame", s.crossPromoGame);
    // Stored as a plain int that LocalPublisherSdk casts to CrossPromoFailure, so this order must
    // match that enum: "NetworkError" gives 2.
    ReadChoice(j, "crossPromoFailure",
               std::array<std::string_view, 4>{"NoFill", "NotInitialized", "NetworkError", "Other"}, s.crossPromoFailure);
    Read(j, "analytics", s.analytics);
    return s;
}

SdkSettings SdkSettings::Load() {
    const auto text = DataFiles::ReadText(kFileName);
    // No text means plain defaults, with no message from here.
    if (!text) return {};
    std::string error;
    const auto j = ParseJson(*text, error);
    if (!j) {
        Log::Warning("sdk.json: " + error + "; using defaults");
        return {};
    }
    return FromJson(*j);
}

}  // namespace engine
