#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/services/PublisherSdkService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "toolkit/Singleton.h"

// The cross-promotion panel: shows another game of the publisher once per run of the app, from the
// second island on, and hides it as soon as the character moves.
class CrossPromoManager : public Singleton<CrossPromoManager> {
public:
    static constexpr float kFirstCheckDelay = 7;
    static constexpr float kShowDelay = 1;
    static constexpr float kScaleTime = 0.5f;
    static constexpr float kWatchDelay = 2;
    static constexpr float kWatchTime = 3;
    static constexpr float kStillDistance = 0.00001f;

    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline bool isShowCrossPromo = false;

    engine::Ptr<engine::Text> gameNameText;
    engine::Ptr<engine::Button> button;
    engine::Ptr<engine::GameObject> content;
    engine::Ptr<engine::Transform> video;

    // The show check: from the second island on, once per run, the promotion is asked for 1 s later.
    static void Initialize();
    // The panel's hide animation (on the SDK's hide event).
    void Hide();

    void Start() override;
    void OnDestroy() override;

private:
    void Show();
    void OnSuccess(const engine::PromoGame& game);
    void OnFailure(engine::CrossPromoFailure failure);
    engine::Routine HideWhenCharacterMoves();

    engine::ListenerId hiddenId = 0;
    engine::ListenerId clickId = 0;
};
