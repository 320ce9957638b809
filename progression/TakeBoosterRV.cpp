/*
 * Runs a pop-up that opens on the OnBoosterTake event with two callbacks, one for refusing and one
 * for a completed video. Show stores them, stops the player and brings the panel in by stages; a
 * click then leads to Hide, which releases the player and fades the panel out. The isAnimation
 * flag spans both transitions and makes the buttons ignore clicks. Delayed steps hold an
 * engine::Ptr to the panel and test it before use.
 */
#include "progression/TakeBoosterRV.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "engine/ui/UiTweens.h"
#include "game/ABSettings.h"
#include "game/EventManager.h"
#include "game/FeedbackServices.h"
#include "game/MinerGround.h"
#include "game/PlayerAnimatorController.h"
#include "game/PlayerController.h"

ISLE_TYPE(TakeBoosterRV) {
    type.Base<engine::Behaviour>()
        .Field("background", &TakeBoosterRV::background)
        .Field("previewBooster", &TakeBoosterRV::previewBooster)
        .Field("reward", &TakeBoosterRV::reward)
        .Field("cancel", &TakeBoosterRV::cancel)
        .Method("OnClickReward", &TakeBoosterRV::OnClickReward)
        .Method("OnClickCancel", &TakeBoosterRV::OnClickCancel);
}

namespace {

void SetScale(const engine::Component* c, float s) {
    if (c) c->transform()->SetLocalScale({s, s, s});
}

engine::TweenHandle ScaleTo(const engine::Component* c, float s, float duration) {
    return c ? engine::TweenExt::DOScale(c->transform(), s, duration) : engine::TweenHandle{};
}

}  // namespace

void TakeBoosterRV::InitPanel() {
    if (!ABSettings::IsBoosterTakeRV()) return;
    // Remembered here because Show and Hide change the alpha of the live colour; Show fades back
    // in to this stored value.
    if (background) defaultBackgroundShadow = background->color;
    EventManager::OnBoosterTake.AddListener(this, [this](std::function<void()> cancelled, std::function<void()> completed) {
        Show(std::move(cancelled), std::move(completed));
    });
}

void TakeBoosterRV::SetRewardAnimator(bool on) {
    if (reward)
        if (auto* animator = reward->GetComponent<engine::Animator>()) animator->SetEnabled(on);
}

void TakeBoosterRV::HoldPlayer(bool hold) {
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    // Control is switched off before the animator is set to zero speed and idle. Releasing the
    // player only switches control on again and leaves the animation alone.
    player->SetEnabled(!hold);
    if (!hold) return;
    if (PlayerAnimatorController* a = player->Animator()) {
        a->SetSpeedMoveValue(0);
        a->SetIdle();
    }
}

void TakeBoosterRV::Show(std::function<void()> cancelled, std::function<void()> completed) {
    OnCancel = std::move(cancelled);
    OnRevardCompleted = std::move(completed);
    gameObject()->SetActive(true);
    // Set before the first tween starts, so clicks are refused until the last stage clears it.
    isAnimation = true;
    SetScale(previewBooster.get(), 0);
    SetScale(reward.get(), 0);
    SetScale(cancel.get(), 0);
    SetRewardAnimator(false);
    HoldPlayer(true);
    engine::Ptr<TakeBoosterRV> self(this);
    auto buttonsIn = [self] {
        if (!self) return;
        ScaleTo(self->reward.get(), 1, 0.25f).OnComplete([self] {
            if (self) self->SetRewardAnimator(true);
        });
        ScaleTo(self->previewBooster.get(), 1, 0.25f);
        // The delay starts together with the reward's scaling. With a background the cancel button
        // begins to grow at 0.5 + 1.0 = 1.5 seconds and clicks are accepted at 1.75.
        engine::Tween::DelayedCall(1.0f, [self] {
            if (!self) return;
            auto done = [self] {
                if (self) self->isAnimation = false;
            };
            // Without a cancel button no tween is left to wait for, so the flag is cleared
            // directly; otherwise the reward button would stay blocked.
            if (self->cancel)
                ScaleTo(self->cancel.get(), 1, 0.25f).OnComplete(done);
            else
                done();
        }).SetLink(self.get());
    };
    if (!background) {
        buttonsIn();
        return;
    }
    engine::Color clear = defaultBackgroundShadow;
    // Keeps the background's own red, green and blue and zeroes the alpha, so the tween changes
    // opacity alone.
    clear.a = 0;
    background->color = clear;
    engine::TweenExt::DOColor(background.get(), defaultBackgroundShadow, 0.5f).OnComplete(buttonsIn);
}

void TakeBoosterRV::OnClickReward() {
    if (isAnimation) return;
    engine::Ptr<TakeBoosterRV> self(this);
    Feedback<RewardedVideos>::Get().Show(reward.get(), [self](bool completed) {
        // An unfinished video leaves the pop-up open with its callbacks in place, so the player
        // can try again or cancel.
        if (!completed || !self) return;
        // Copied to a local so that the call after Hide no longer depends on the panel's field.
        // Hide goes first, so the player is already released when the reward callback runs.
        auto granted = self->OnRevardCompleted;
        self->Hide();
        if (granted) granted();
    });
}

void TakeBoosterRV::OnClickCancel() {
    if (isAnimation) return;
    // Here the callback runs before Hide, the reverse of the reward path, so the player is still
    // held during it.
    if (OnCancel) OnCancel();
    Hide();
}

void TakeBoosterRV::Hide() {
    isAnimation = true;
    HoldPlayer(false);
    MinerGround::RefreshFindMine();
    SetRewardAnimator(false);
    engine::Ptr<TakeBoosterRV> self(this);
    const float rewardScale = reward ? reward->transform()->localScale().x : 0.0f;
    // The duration follows the current scale to keep the shrinking speed constant: from 1 it takes
    // 0.25 seconds, from 0.4 it takes 0.1.
    ScaleTo(reward.get(), 0, 0.25f * rewardScale).OnComplete([self] {
        if (self) self->SetRewardAnimator(true);
    });
    ScaleTo(cancel.get(), 0, 0.25f * (cancel ? cancel->transform()->localScale().x : 0.0f));
    ScaleTo(previewBooster.get(), 0, 0.25f * (previewBooster ? previewBooster->transform()->localScale().x : 0.0f));
    auto closed = [self] {
        if (!self) return;
        // Deactivation waits for the background fade, which keeps the panel visible while its
        // buttons shrink; without a background it happens immediately.
        self->gameObject()->SetActive(false);
        self->isAnimation = false;
    };
    if (background)
        engine::TweenExt::DOFade(background.get(), 0, 0.25f).OnComplete(closed);
    else
        closed();
}
