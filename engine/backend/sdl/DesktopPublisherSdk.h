#pragma once
#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/services/LocalPublisherSdk.h"

namespace engine {

// The SDK stand-in of the desktop front: a rewarded video is a full-screen overlay with a countdown.
// Watching it to the end reports true, closing it early (the close button or Escape) reports false;
// the report arrives on a later frame, as from the real SDK. Everything else is the local stand-in.
class DesktopPublisherSdk final : public LocalPublisherSdk {
public:
    static constexpr float kVideoSeconds = 5.0f;

    using LocalPublisherSdk::LocalPublisherSdk;

    bool ShowRewarded(const std::string& placement, RewardedClosed closed) override;
    bool IsRewardedShowing() const override { return video_.has_value(); }
    void Tick() override;

    // Seconds of the video still to watch (0 when none is showing).
    float secondsLeft() const;
    // The player closed the video before its end.
    void CloseEarly();
    // The close button's rectangle on a screen of the given size (pixels, origin bottom-left).
    static Rect CloseButton(Vector2 screen);

private:
    struct Video {
        RewardedClosed closed;
        float elapsed = 0.0f;
        std::optional<bool> result;
    };
    void Finish(bool watched);

    std::optional<Video> video_;
};

}  // namespace engine
