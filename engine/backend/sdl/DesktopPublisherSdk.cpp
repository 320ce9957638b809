/*
 * Simulates a rewarded video as a five-second countdown and reports its outcome through the
 * caller's callback. ShowRewarded stores the video, Tick counts it down and calls Finish, and
 * CloseEarly just marks it for the next Tick to report.
 */
#include "engine/backend/sdl/DesktopPublisherSdk.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

bool DesktopPublisherSdk::ShowRewarded(const std::string& placement, RewardedClosed closed) {
    if (video_) {
        Log::Warning("SDK: rewarded video refused: one is already on screen");
        return false;
    }
    if (!IsRewardedReady()) {
        Log::Info("SDK: no rewarded video ready");
        return false;
    }
    Log::Info("SDK: showing rewarded video for '" + placement + "'");
    video_ = Video{std::move(closed), 0.0f, std::nullopt};
    return true;
}

void DesktopPublisherSdk::Tick() {
    LocalPublisherSdk::Tick();
    if (!video_) return;
    // An early close is handled before time is added, so it wins over the countdown running out on
    // the same tick.
    if (video_->result) {
        Finish(*video_->result);
        return;
    }
    video_->elapsed += Time::unscaledDeltaTime();
    if (video_->elapsed >= kVideoSeconds) Finish(true);
}

float DesktopPublisherSdk::secondsLeft() const {
    return video_ ? std::max(0.0f, kVideoSeconds - video_->elapsed) : 0.0f;
}

void DesktopPublisherSdk::CloseEarly() {
    if (video_ && !video_->result) video_->result = false;
}

Rect DesktopPublisherSdk::CloseButton(Vector2 screen) {
    // Top right corner, as y grows upward. At 1920 x 1080 the side is 108 and the margin 43.2, so
    // the rectangle starts at (1768.8, 928.8); the side never goes below 24.
    const float side = std::max(24.0f, std::min(screen.x, screen.y) * 0.1f);
    const float margin = side * 0.4f;
    return Rect(screen.x - margin - side, screen.y - margin - side, side, side);
}

void DesktopPublisherSdk::Finish(bool watched) {
    // Taken out first: the callback may show the next video.
    RewardedClosed closed = std::move(video_->closed);
    video_.reset();
    if (!closed) return;
    try {
        closed(watched);
    } catch (const std::exception& e) {
        Log::Error(std::string("SDK: rewarded video callback failed: ") + e.what());
    }
}

}  // namespace engine
