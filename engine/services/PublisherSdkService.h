#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/services/Service.h"

namespace engine {

enum class ProgressStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class CrossPromoFailure { NoFill = 0, NotInitialized = 1, NetworkError = 2, Other = 3 };

struct PromoGame {
    std::string name;
};

// The publisher SDK: rewarded videos, cohort, analytics, privacy, cross-promotion, cohort debug menu.
class PublisherSdkService : public Service {
public:
    using RewardedClosed = std::function<void(bool watched)>;

    // The current world's SDK (the local stand-in unless another was installed).
    static PublisherSdkService& Current();
    static void Install(std::unique_ptr<PublisherSdkService> sdk);

    virtual bool IsRewardedReady() const = 0;
    // Shows a rewarded video. False at once (callback never called) when none is ready or one is on
    // screen already. Otherwise `closed` is called exactly once, on a later frame: true when the video
    // was watched to the end, false when it was closed early, failed or never reported back in time.
    virtual bool ShowRewarded(const std::string& placement, RewardedClosed closed) = 0;
    virtual bool IsRewardedShowing() const = 0;

    // The player's cohort, or none.
    virtual std::optional<std::string> Cohort() const = 0;

    virtual void CustomEvent(const std::string& name, const nlohmann::json& values = nlohmann::json::object()) = 0;
    virtual void ProgressEvent(ProgressStatus status, const std::string& progress,
                               std::optional<int> score = std::nullopt) = 0;
    virtual void DesignEvent(const std::string& id, std::optional<float> value = std::nullopt) = 0;

    // Whether privacy consent rules apply; answered on a later frame.
    virtual void IsGdprApplicable(std::function<void(bool)> answer) = 0;
    virtual void ShowPrivacySettings() = 0;

    // Shows the promoted game; exactly one of the callbacks is called, on a later frame.
    virtual void ShowCrossPromo(std::function<void(const PromoGame&)> onSuccess,
                                std::function<void(CrossPromoFailure)> onFailure) = 0;
    // Hides a shown promotion; crossPromoHidden is raised when one was shown.
    virtual void HideCrossPromo() = 0;
    virtual void CrossPromoClick() = 0;
    Event<>& crossPromoHidden() { return crossPromoHidden_; }

    virtual void ShowCohortDebugMenu() = 0;

private:
    Event<> crossPromoHidden_;
};

}  // namespace engine
