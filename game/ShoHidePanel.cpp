/*
 * Opens and closes a panel with short scale tweens and blocks its buttons meanwhile. Opening
 * stretches the background first and then grows the parts; closing shrinks the parts first, then
 * flattens the background and switches the object off. The running tweens are kept in animation
 * and buttonAnimations, so a new opening or closing can stop the one before it. InitPanel has to
 * run first, as it collects the button images that get blocked.
 */
#include "game/ShoHidePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "engine/ui/Button.h"

ISLE_TYPE(ShoHidePanel) {
    type.Base<engine::Behaviour>()
        .Field("background", &ShoHidePanel::background)
        .Field("partPanels", &ShoHidePanel::partPanels)
        .Method("EnableAnimation", &ShoHidePanel::EnableAnimation)
        .Method("DisableAnimation", &ShoHidePanel::DisableAnimation);
}

namespace {
constexpr float kStep = 0.125f;
}

void ShoHidePanel::InitPanel() {
    buttonsPanel.clear();
    for (auto* button : gameObject()->GetComponentsInChildren<engine::Button>(true))
        if (auto* image = button->GetComponent<engine::Image>()) buttonsPanel.emplace_back(image);
}

void ShoHidePanel::SetInteractableButton(bool value) {
    // Blocks input through the image's raycast target, so the button's own state is left alone.
    for (const auto& image : buttonsPanel)
        if (image) image->raycastTarget = value;
}

void ShoHidePanel::KillAll() {
    animation.Kill();
    for (const auto& t : buttonAnimations) t.Kill();
    buttonAnimations.clear();
}

void ShoHidePanel::EnableAnimation() {
    // Activating an inactive panel runs OnEnable, which calls this again; the outer call then restarts it.
    gameObject()->SetActive(true);
    SetInteractableButton(false);
    // Also stops a pending close, which would otherwise switch the reopened panel off.
    KillAll();
    for (const auto& part : partPanels)
        if (part) part->transform()->SetLocalScale(engine::Vector3::zero());
    if (!background) {
        SetInteractableButton(true);
        return;
    }
    // Flat in height alone, so the background unfolds vertically at full width.
    background->transform()->SetLocalScale({1, 0, 1});
    const engine::Ptr<ShoHidePanel> self(this);
    animation = engine::TweenExt::DOScaleY(background->transform(), 1.0f, kStep).OnComplete([self] {
        if (!self) return;
        for (const auto& part : self->partPanels) {
            if (!part) continue;
            self->buttonAnimations.push_back(
                engine::TweenExt::DOScale(part->transform(), engine::Vector3::one(), kStep).OnComplete([self] {
                    if (self) self->SetInteractableButton(true);
                }));
        }
        // With no parts there is no part tween to release the buttons, so it is done here.
        if (self->partPanels.empty()) self->SetInteractableButton(true);
    });
}

void ShoHidePanel::DisableAnimation() {
    animation.Kill();
    SetInteractableButton(false);
    for (const auto& t : buttonAnimations) t.Kill();
    buttonAnimations.clear();
    for (const auto& part : partPanels) {
        if (!part) continue;
        // The time follows the current size, so a half-open part closes sooner. At full scale the
        // length is about 1.73, giving 0.125 * 1.73, or about 0.22 s.
        const float length = part->transform()->localScale().magnitude();
        buttonAnimations.push_back(engine::TweenExt::DOScale(part->transform(), engine::Vector3::zero(), kStep * length));
    }
    const engine::Ptr<ShoHidePanel> self(this);
    // The wait is one step, shorter than the shrink of a full-size part, so the background starts
    // to fold while such parts are still closing.
    animation = engine::Tween::DelayedCall(kStep, [self] {
        if (!self) return;
        auto finish = [self] {
            if (!self) return;
            // Buttons are released before the object goes off, so they are not left blocked for a
            // later use without the animation.
            self->SetInteractableButton(true);
            self->gameObject()->SetActive(false);
        };
        if (!self->background) {
            finish();
            return;
        }
        const float length = self->background->transform()->localScale().magnitude();
        // Replaces the finished wait in animation, so KillAll can stop this second half of the
        // closing too.
        self->animation = engine::TweenExt::DOScaleY(self->background->transform(), 0.0f, kStep * length).OnComplete(finish);
    });
}
