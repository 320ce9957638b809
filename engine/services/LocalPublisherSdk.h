#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/PublisherSdkService.h"
#include "engine/services/SdkSettings.h"

namespace engine {

// The SDK stand-in used headless and in tests: every outcome comes from its settings (sdk.json in the
// data folder when it is made; tests change settings() directly). It keeps a history of the calls.
class LocalPublisherSdk : public PublisherSdkService {
public:
    LocalPublisherSdk();
    explicit LocalPublisherSdk(SdkSettings settings) : settings_(std::move(settings)) {}

    SdkSettings& settings() { return settings_; }
    // One entry per call, e.g. "ShowRewarded placement", "ShowPrivacySettings".
    const std::vector<std::string>& history() const { return history_; }

    bool IsRewardedReady() const override;
    bool ShowRewarded(const std::string& placement, RewardedClosed closed) override;
    bool IsRewardedShowing() const override { return video_.has_value(); }
    std::optional<std::string> Cohort() const override { return settings_.cohort; }
    void CustomEvent(const std::string& name, const nlohmann::json& values) override;
    void ProgressEvent(ProgressStatus status, const std::string& progress, std::optional<int> score) override;
    void DesignEvent(const std::string& id, std::optional<float> value) override;
    void IsGdprApplicable(std::function<void(bool)> answer) override;
    void ShowPrivacySettings() override;
    void ShowCrossPromo(std::function<void(const PromoGame&)> onSuccess,
                        std::function<void(CrossPromoFailure)> onFailure) override;
    void HideCrossPromo() override;
    void CrossPromoClick() override;
    void ShowCohortDebugMenu() override;
    bool IsCrossPromoShowing() const { return promoShowing_; }

    void Tick() override;

private:
    struct Video {
        RewardedClosed closed;
        SdkSettings::Outcome outcome;
        int framesLeft;
        float elapsed = 0;
    };
    struct Deferred {
        int framesLeft;
        std::function<void()> call;
    };

    void Defer(std::function<void()> call, int frames = 1);
    void CloseVideo(bool watched);
    void Record(std::string entry);

    SdkSettings settings_;
    std::optional<Video> video_;
    std::vector<Deferred> deferred_;
    std::vector<std::string> history_;
    bool promoShowing_ = false;
};

}  // namespace engine
