/*
 * Forwards the game's calls to the SDK service of the current world. Each method asks Sdk() afresh
 * and keeps no pointer, because the service goes away with its world. Without a world, sending
 * calls return silently, queries give an empty, null or false answer, and callbacks passed in are
 * dropped without being called.
 */
#include "shell/PublisherSdk.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/services/PublisherSdkService.h"

namespace {

// The SDK lives with the world; outside one (tools, early start-up) calls do nothing.
engine::PublisherSdkService* Sdk() {
    // The world is tested first, so that the service is asked for only while one exists.
    return engine::World::Current() ? &engine::PublisherSdkService::Current() : nullptr;
}

}  // namespace

std::optional<std::string> PublisherSdk::GetCohort() {
    auto* sdk = Sdk();
    return sdk ? sdk->Cohort() : std::nullopt;
}

void PublisherSdk::SendCustomEvent(const std::string& name) {
    if (auto* sdk = Sdk()) sdk->CustomEvent(name);
}

void PublisherSdk::SendProgressEvent(ProgressStatus status, const std::string& progress, std::optional<int> score) {
    // The cast goes by number, so the game's enum and the engine's must give the same value to the
    // same status.
    if (auto* sdk = Sdk()) sdk->ProgressEvent(static_cast<engine::ProgressStatus>(status), progress, score);
}

void PublisherSdk::SendDesignEvent(const std::string& id) {
    if (auto* sdk = Sdk()) sdk->DesignEvent(id);
}

void PublisherSdk::IsGdprApplicable(std::function<void(bool)> answer) {
    if (auto* sdk = Sdk()) sdk->IsGdprApplicable(std::move(answer));
}

void PublisherSdk::ShowPrivacySettings() {
    if (auto* sdk = Sdk()) sdk->ShowPrivacySettings();
}

void PublisherSdk::ShowCrossPromo(std::function<void(const engine::PromoGame&)> onSuccess,
                                  std::function<void(engine::CrossPromoFailure)> onFailure) {
    if (auto* sdk = Sdk()) sdk->ShowCrossPromo(std::move(onSuccess), std::move(onFailure));
}

void PublisherSdk::HideCrossPromo() {
    if (auto* sdk = Sdk()) sdk->HideCrossPromo();
}

void PublisherSdk::CrossPromoClick() {
    if (auto* sdk = Sdk()) sdk->CrossPromoClick();
}

engine::Event<>* PublisherSdk::CrossPromoHidden() {
    auto* sdk = Sdk();
    // The event belongs to the service, so callers test for null and must not keep the pointer
    // beyond the world.
    return sdk ? &sdk->crossPromoHidden() : nullptr;
}

void PublisherSdk::ShowCohortDebugMenu() {
    if (auto* sdk = Sdk()) sdk->ShowCohortDebugMenu();
}

bool PublisherSdk::IsRewardedVideoReady() {
    auto* sdk = Sdk();
    return sdk && sdk->IsRewardedReady();
}

bool PublisherSdk::ShowRewardedVideo(std::function<void(bool watched)> closed) {
    auto* sdk = Sdk();
    // Without a world the && stops before ShowRewarded, and `closed` is never called.
    return sdk && sdk->ShowRewarded("", std::move(closed));
}
