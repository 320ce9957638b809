/*
 * Runs one booster button from first find to the end of its booster. InitPanel subscribes to the
 * stock and found values, whose changes arrive in SetText and OnFirstFindBonus. SetText records in
 * isReward which offer the button makes, and OnClickButton reads it to spend stock or ask for a
 * video. The timer calls open, refresh and fold the countdown row. While
 * isRecalculateVerticalGroup is set, Update keeps the column laying itself out again around the
 * animated heights.
 */
#include "progression/BoosterUI.h"

#include <cmath>
#include <string>

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "engine/ui/UiTweens.h"
#include "game/ABSettings.h"
#include "game/FeedbackServices.h"
#include "progression/BoosterController.h"
#include "toolkit/Helper.h"

ISLE_TYPE(BoosterUI) {
    type.Base<engine::Behaviour>()
        .Field("timer", &BoosterUI::timer)
        .Field("textParent", &BoosterUI::textParent)
        .Field("containerTimer", &BoosterUI::containerTimer)
        .Field("countBoost", &BoosterUI::countBoost)
        .Field("containerBoost", &BoosterUI::containerBoost)
        .Field("button", &BoosterUI::button)
        .Field("group", &BoosterUI::group)
        .Field("defaultButton", &BoosterUI::defaultButton)
        .Field("adButton", &BoosterUI::adButton)
        .Field("isNewBooster", &BoosterUI::isNewBooster)
        .Method("OnClickButton", &BoosterUI::OnClickButton);
}

namespace {
void Show(const engine::Ptr<engine::GameObject>& o, bool show) {
    if (o) o->SetActive(show);
}
}  // namespace

// True when the button belongs to the look that the settings did not choose; the callers then hide
// it and do nothing more.
bool BoosterUI::IsOtherLook() const { return isNewBooster != ABSettings::IsNewBoosterVisual(); }

// The absolute value, because a group may overlap its rows with a negative spacing; 0 without a
// group.
float BoosterUI::Spacing() const { return group ? std::fabs(group->spacing) : 0.0f; }

void BoosterUI::InitPanel() {
    if (IsOtherLook()) {
        gameObject()->SetActive(false);
        return;
    }
    rectTransform = GetComponent<engine::RectTransform>();
    // Hidden before the subscriptions, because OnFirstFindBonus acts only on an inactive button.
    gameObject()->SetActive(false);
    if (textParent) textParent->gameObject()->SetActive(false);
    if (!IsAvailable()) return;
    Stock().SubscripeChanges(this, [this](const int& v) { SetText(v); });
    Found().SubscripeChanges(this, [this](const bool& f) { OnFirstFindBonus(f); });
}

void BoosterUI::SetText(int value) {
    if (IsOtherLook()) {
        gameObject()->SetActive(false);
        return;
    }
    // Only a rise pulses: 2 to 3 does, 3 to 2 does not. lastValue starts at 0, so a first positive
    // stock pulses too.
    if (lastValue < value) Feedback<HapticPulses>::Get().Medium();
    lastValue = value;
    isReward = value <= 0;
    Show(defaultButton, value > 0);
    Show(adButton, value <= 0);
    if (!countBoost) return;
    if (isNewBooster) countBoost->gameObject()->SetActive(value > 0);
    countBoost->text = std::to_string(value);
}

void BoosterUI::OnFirstFindBonus(bool found) {
    if (gameObject()->activeSelf() || !found) return;
    AdditiveActionOnFirstTakeBonus();
    if (containerBoost) {
        containerBoost->SetLocalScale(engine::Vector3::zero());
        engine::Ptr<BoosterUI> self(this);
        engine::TweenExt::DOScale(containerBoost.get(), 1.0f, 0.5f).OnComplete([self] {
            if (self) self->StopNudgeSoon();
        });
    }
    isRecalculateVerticalGroup = true;
    ShowVerticalGroupItem(rectTransform.get());
    gameObject()->SetActive(true);
}

void BoosterUI::OnClickButton() {
    if (!isReward) {
        Feedback<SoundCues>::Get().Play(SoundCue::ClickBustersButton);
        BoosterController::AddNewBooster(Kind());
        Stock().SetValue(Stock().Value() - 1);
        return;
    }
    if (isWaitReward) return;
    engine::Ptr<BoosterUI> self(this);
    const BoosterType kind = Kind();
    // Captured apart from self, so a completed video still pays out when the button has been
    // destroyed meanwhile.
    ValueDTO<int>* stock = &Stock();
    const bool shown = Feedback<RewardedVideos>::Get().Show(nullptr, [self, kind, stock](bool completed) {
        if (self) self->isWaitReward = false;
        if (!completed) return;
        if (ABSettings::IsRewardBoosterAdditive())
            stock->SetValue(stock->Value() + 1);
        else
            BoosterController::AddNewBooster(kind);
    });
    // A request that showed nothing leaves the flag down, so the next click can ask again.
    if (shown) isWaitReward = true;
}

void BoosterUI::OnInitBooster(int seconds) {
    if (IsOtherLook()) {
        gameObject()->SetActive(false);
        return;
    }
    if (timer) timer->text = std::to_string(seconds);
    if (textParent) {
        textParent->gameObject()->SetActive(true);
        ShowVerticalGroupItem(textParent.get());
    }
    if (containerTimer) {
        containerTimer->SetLocalScale(engine::Vector3::zero());
        engine::TweenExt::DOScale(containerTimer.get(), 1.0f, 0.5f);
    }
}

void BoosterUI::UpdateTimer(int seconds) {
    if (timer) timer->text = Helper::ToTimeFormat(seconds);
}

void BoosterUI::OnBoosterIsEnd() {
    engine::Ptr<BoosterUI> self(this);
    const engine::Ptr<engine::RectTransform> row = textParent;
    const float h = row ? row->sizeDelta.y : 0.0f;
    if (row) {
        row->sizeDelta.y = h - 1;
        engine::TweenExt::DOSizeDelta(row.get(), {row->sizeDelta.x, Spacing() - 1}, 0.5f);
    }
    isRecalculateVerticalGroup = true;
    // Puts the full height back once the row is hidden, since ShowVerticalGroupItem reads the
    // current height as its target next time. With height 80 and spacing -20 the row goes from 79
    // to 19, then returns to 80 unseen.
    auto restore = [self, row, h] {
        if (!self) return;
        if (self->containerTimer) self->containerTimer->SetLocalScale(engine::Vector3::one());
        if (row) {
            row->sizeDelta.y = h;
            row->gameObject()->SetActive(false);
        }
        self->StopNudgeSoon();
    };
    if (containerTimer)
        engine::TweenExt::DOScale(containerTimer.get(), 0.0f, 0.5f).OnComplete(restore);
    else
        restore();
}

// Grows a row from the spacing's size to its own height. With a spacing of -20 the row starts 20
// high, which the overlap cancels, so the column does not jump.
void BoosterUI::ShowVerticalGroupItem(engine::RectTransform* rect) {
    if (!rect) return;
    const float h = rect->sizeDelta.y;
    rect->sizeDelta.y = Spacing();
    engine::TweenExt::DOSizeDelta(rect, {rect->sizeDelta.x, h}, 0.5f);
}

// The extra 0.1 s lets the group lay out the final size before the nudging stops.
void BoosterUI::StopNudgeSoon() {
    engine::Ptr<BoosterUI> self(this);
    engine::Tween::DelayedCall(0.1f, [self] {
        if (self) self->isRecalculateVerticalGroup = false;
    });
}

// A changed spacing makes the group place its rows again. The steps alternate between +0.1 and
// -0.1, so the spacing does not drift.
void BoosterUI::Update() {
    if (!isRecalculateVerticalGroup || !group) return;
    group->spacing += sideOffset ? -0.1f : 0.1f;
    sideOffset = !sideOffset;
}
