#include "shell/PublisherSdk.h"

std::optional<std::string> PublisherSdk::GetCohort() { return std::nullopt; }
void PublisherSdk::SendCustomEvent(const std::string&) {}
void PublisherSdk::SendProgressEvent(ProgressStatus, const std::string&, std::optional<int>) {}
void PublisherSdk::SendDesignEvent(const std::string&) {}
