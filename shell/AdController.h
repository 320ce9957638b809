#pragma once
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "toolkit/Singleton.h"

// The one way every rewarded offer reaches the publisher SDK; knows whether a video is on screen.
class AdController : public Singleton<AdController> {
public:
    using Callback = std::function<void(bool completed)>;

    engine::Ptr<engine::Joystick> joystick;
    bool isShowReward = false;
    // Videos started in this run of the app; never saved.
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline int rewardShowCounter = 0;

    // False at once, and the callback is never called, when no video is ready. Otherwise true, and the
    // callback is called once when the video closes: true when it was watched to the end.
    static bool ShowReward(Callback callback);
    // The same, and the offer button's attention animation runs exactly when a video is shown.
    static bool ShowReward(engine::Button* offerButton, Callback callback);
    static bool IsShowAd();

private:
    bool StartVideo(Callback callback);
    static void CountStartedVideo();
};
