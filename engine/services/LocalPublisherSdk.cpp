/*
 * Plays the publisher SDK from settings, with no real ads behind it. Requests that need an answer
 * are parked, either as the single current video or as entries in the deferred list, and Tick
 * counts them down and runs their callbacks, so without Tick nothing is answered. Analytics events
 * skip that queue: they go to the history and, when analytics is enabled, straight to the event
 * log.
 */
#include "engine/services/LocalPublisherSdk.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/AnalyticsLog.h"

namespace engine {

namespace {

const char* StatusName(ProgressStatus s) {
    switch (s) {
        case ProgressStatus::Start: return "start";
        case ProgressStatus::Complete: return "complete";
        case ProgressStatus::Fail: return "fail";
        case ProgressStatus::Undefined: break;
    }
    return "undefined";
}

// Runs a callback from outside any component, with the world's error guard when there is a world.
template <class F>
void Guarded(const char* where, F&& f) {
    if (World* w = World::Current())
        w->Guard(where, nullptr, std::forward<F>(f));
    else
        f();
}

}  // namespace

PublisherSdkService& PublisherSdkService::Current() { return CurrentService<PublisherSdkService, LocalPublisherSdk>(); }

void PublisherSdkService::Install(std::unique_ptr<PublisherSdkService> sdk) { InstallService(std::move(sdk)); }

LocalPublisherSdk::LocalPublisherSdk() : settings_(SdkSettings::Load()) {}

void LocalPublisherSdk::Record(std::string entry) { history_.push_back(std::move(entry)); }

bool LocalPublisherSdk::IsRewardedReady() const { return settings_.rewardedReady && !IsRewardedShowing(); }

bool LocalPublisherSdk::ShowRewarded(const std::string& placement, RewardedClosed closed) {
    // Recorded before the checks, so refused requests show up in the history too.
    Record("ShowRewarded " + placement);
    if (video_) {
        Log::Warning("SDK: rewarded video refused: one is already on screen");
        return false;
    }
    if (!settings_.rewardedReady) {
        Log::Info("SDK: no rewarded video ready");
        return false;
    }
    // Outcome and delay are copied now, so changing the settings later does not affect this video.
    // The timeout is different: Tick reads it from the live settings.
    video_ = Video{std::move(closed), settings_.rewardedOutcome, std::max(1, settings_.rewardedDelayFrames)};
    return true;
}

void LocalPublisherSdk::CloseVideo(bool watched) {
    // Taken out first: the callback may show the next video.
    RewardedClosed closed = std::move(video_->closed);
    video_.reset();
    // Runs with the slot already empty, so ShowRewarded called from inside the callback is not
    // refused as a second video.
    if (closed) Guarded("rewarded video callback", [&] { closed(watched); });
}

// With the default of 1 frame, a call queued between Ticks runs in the next one.
void LocalPublisherSdk::Defer(std::function<void()> call, int frames) {
    deferred_.push_back({std::max(1, frames), std::move(call)});
}

void LocalPublisherSdk::Tick() {
    if (video_) {
        video_->elapsed += Time::unscaledDeltaTime();
        // With a delay of 2, the first Tick after the show leaves 1 and the second reaches 0 and
        // closes. Never short-circuits the countdown, so such a video ends only through the
        // timeout below, which also cuts off a delay that outlasts it.
        if (video_->outcome != SdkSettings::Outcome::Never && --video_->framesLeft <= 0) {
            CloseVideo(video_->outcome == SdkSettings::Outcome::Watched);
        } else if (video_->elapsed >= settings_.rewardedTimeoutSeconds) {
            Log::Warning("SDK: rewarded video did not report back; closing it as not watched");
            CloseVideo(false);
        }
    }
    if (deferred_.empty()) return;
    // Due calls are moved out before any of them runs, because a callback may Defer again and grow
    // deferred_ while it is being walked. Such new entries wait for a later Tick.
    std::vector<std::function<void()>> due;
    for (auto& d : deferred_)
        if (--d.framesLeft <= 0) due.push_back(std::move(d.call));
    // Uses the same test as the loop above, so exactly the entries whose call was moved out are
    // removed.
    std::erase_if(deferred_, [](const Deferred& d) { return d.framesLeft <= 0; });
    for (auto& call : due) Guarded("SDK callback", call);
}

void LocalPublisherSdk::CustomEvent(const std::string& name, const nlohmann::json& values) {
    Record("CustomEvent " + name);
    if (settings_.analytics) AnalyticsLog::Append("custom", "name", name, values);
}

void LocalPublisherSdk::ProgressEvent(ProgressStatus status, const std::string& progress, std::optional<int> score) {
    Record("ProgressEvent " + progress);
    nlohmann::json values = {{"status", StatusName(status)}};
    // Without a score the key is left out, so a score of 0 stays distinct from none.
    if (score) values["score"] = *score;
    if (settings_.analytics) AnalyticsLog::Append("progress", "name", progress, values);
}

void LocalPublisherSdk::DesignEvent(const std::string& id, std::optional<float> value) {
    Record("DesignEvent " + id);
    nlohmann::json values = nlohmann::json::object();
    if (value) values["value"] = *value;
    if (settings_.analytics) AnalyticsLog::Append("design", "id", id, values);
}

void LocalPublisherSdk::IsGdprApplicable(std::function<void(bool)> answer) {
    Record("IsGdprApplicable");
    // Fixed at the time of the question; a settings change before the answer arrives has no effect
    // on it.
    const bool applies = settings_.gdprApplies;
    if (answer) Defer([answer = std::move(answer), applies] { answer(applies); });
}

void LocalPublisherSdk::ShowPrivacySettings() {
    Record("ShowPrivacySettings");
    Log::Info("SDK: privacy settings shown");
}

void LocalPublisherSdk::ShowCrossPromo(std::function<void(const PromoGame&)> onSuccess,
                                       std::function<void(CrossPromoFailure)> onFailure) {
    Record("ShowCrossPromo");
    if (settings_.crossPromoOutcome == SdkSettings::PromoOutcome::Success) {
        PromoGame game{settings_.crossPromoGame};
        Defer([this, onSuccess = std::move(onSuccess), game] {
            // Set before onSuccess, and even when that is empty, so the callback can already call
            // HideCrossPromo and have it take effect.
            promoShowing_ = true;
            if (onSuccess) onSuccess(game);
        });
    } else {
        const auto kind = static_cast<CrossPromoFailure>(settings_.crossPromoFailure);
        Defer([onFailure = std::move(onFailure), kind] {
            if (onFailure) onFailure(kind);
        });
    }
}

void LocalPublisherSdk::HideCrossPromo() {
    Record("HideCrossPromo");
    if (!promoShowing_) return;
    // Cleared before the event is raised: a listener that calls HideCrossPromo again returns at
    // the check above instead of raising the event once more.
    promoShowing_ = false;
    crossPromoHidden().Invoke();
}

void LocalPublisherSdk::CrossPromoClick() {
    Record("CrossPromoClick");
    Log::Info("SDK: cross-promotion clicked");
}

void LocalPublisherSdk::ShowCohortDebugMenu() {
    Record("ShowCohortDebugMenu");
    Log::Info("SDK: cohort debug menu opened");
}

}  // namespace engine
