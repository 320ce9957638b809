#pragma once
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
    static void ShowCohortDebugMenu();
};
