#pragma once
#include <functional>
#include <optional>
#include <string>

// The game's single access point to the publisher SDK.
class PublisherSdk {
public:
    enum class ProgressStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

    static std::optional<std::string> GetCohort();
    static void SendCustomEvent(const std::string& name);
    static void SendProgressEvent(ProgressStatus status, const std::string& progress, std::optional<int> score = std::nullopt);
    static void SendDesignEvent(const std::string& id);

    static bool IsRewardedVideoReady();
    // False at once when the SDK does not show one; otherwise `closed` is called once when the video
    // closes, with whether it was watched to the end.
    static bool ShowRewardedVideo(std::function<void(bool watched)> closed);
};
