/*
 * Starts rewarded videos through PublisherSdk and tracks whether one is showing. ShowReward checks
 * that a video is ready and a controller exists, then StartVideo raises isShowReward and asks the
 * SDK. If the SDK accepts, the video is counted and the joystick released; the flag drops on
 * refusal or when the video's callback comes.
 */
#include "shell/AdController.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "shell/PublisherSdk.h"

ISLE_TYPE(AdController) { type.Base<engine::Behaviour>().Field("joystick", &AdController::joystick); }

bool AdController::ShowReward(Callback callback) {
    if (!PublisherSdk::IsRewardedVideoReady()) return false;
    AdController* ads = Instance();
    if (!ads) {
        engine::Log::Warning("AdController: no ad controller in the scene; rewarded video not shown");
        return false;
    }
    return ads->StartVideo(std::move(callback));
}

bool AdController::ShowReward(engine::Button* offerButton, Callback callback) {
    const bool shown = ShowReward(std::move(callback));
    if (offerButton)
        if (auto* animator = offerButton->GetComponent<engine::Animator>()) animator->SetEnabled(shown);
    return shown;
}

bool AdController::IsShowAd() {
    const AdController* ads = Instance();
    return ads && ads->isShowReward;
}

bool AdController::StartVideo(Callback callback) {
    // Raised before the SDK call, so a callback that arrives during the call still leaves the flag
    // down.
    isShowReward = true;
    engine::Ptr<AdController> self(this);
    const bool shown = PublisherSdk::ShowRewardedVideo([self, callback = std::move(callback)](bool watched) {
        // The controller may be gone by the time the video closes; the caller still gets its
        // answer.
        if (self) self->isShowReward = false;
        if (callback) callback(watched);
    });
    if (!shown) {
        // Ready a moment ago but refused now: nothing started, so nothing is counted and no callback comes.
        isShowReward = false;
        engine::Log::Warning("AdController: the SDK refused the rewarded video");
        return false;
    }
    CountStartedVideo();
    if (joystick) joystick->ForceRelease();
    return true;
}

void AdController::CountStartedVideo() {
    rewardShowCounter += 1;
    // Reports every tenth video: the 10th sends "count_rv_watched_10", the 11th to 19th send
    // nothing.
    if (rewardShowCounter <= 0 || rewardShowCounter % 10 != 0) return;
    PublisherSdk::SendCustomEvent("count_rv_watched_" + std::to_string(rewardShowCounter));
    PublisherSdk::SendProgressEvent(PublisherSdk::ProgressStatus::Undefined, "count_rv_watched", rewardShowCounter);
}
