#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/services/PublisherSdkService.h"
#include "game/FeedbackServices.h"

// The game's single access point to the publisher SDK.
class PublisherSdk {
public:
    using ProgressStatus = ::ProgressStatus;

    static std::optional<std::string> GetCohort();
    static void SendCustomEvent(const std::string& name);
    static void SendProgressEvent(ProgressStatus status, const std::string& progress, std::optional<int> score = std::nullopt);
    static void SendDesignEvent(const std::string& id);

    // Asks whether privacy consent rules apply; the answer comes on a later frame (never without a world).
    static void IsGdprApplicable(std::function<void(bool)> answer);
    static void ShowPrivacySettings();

    // Exactly one of the callbacks is called, on a later frame.
    static void ShowCrossPromo(std::function<void(const engine::PromoGame&)> onSuccess,
                               std::function<void(engine::CrossPromoFailure)> onFailure);
    static void HideCrossPromo();
    static void CrossPromoClick();
    // Raised when a shown promotion is hidden; null outside a world.
    static engine::Event<>* CrossPromoHidden();
    static void ShowCohortDebugMenu();

    static bool IsRewardedVideoReady();
    // False at once when the SDK does not show one; otherwise `closed` is called once when the video
    // closes, with whether it was watched to the end.
    static bool ShowRewardedVideo(std::function<void(bool watched)> closed);
};
