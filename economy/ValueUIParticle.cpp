/*
 * Fills in a label and runs its flight, then hides it and tells its owner. Fading needs a
 * CanvasGroup; without one, a plain delay keeps the same timing.
 */
#include "economy/ValueUIParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "engine/ui/UiTweens.h"
#include "toolkit/Helper.h"

ISLE_TYPE(ValueUIParticle) {
    type.Base<engine::Behaviour>()
        .Field("Text", &ValueUIParticle::Text)
        .Field("Image", &ValueUIParticle::Image)
        .Field("RectTransform", &ValueUIParticle::RectTransform)
        .Field("CanvasGroup", &ValueUIParticle::CanvasGroup);
}

void ValueUIParticle::SetSprite(engine::Sprite* sprite) {
    if (Image) Image->sprite = sprite;
}

void ValueUIParticle::SetValue(double count) {
    if (Text) Text->text = "+" + Helper::ToShortView(count);
}

void ValueUIParticle::StartAnimation(double count, std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    SetValue(count);
    // A reused label must start invisible for the fade-in.
    if (CanvasGroup) CanvasGroup->alpha = 0;
    engine::Transform* t = transform();
    // The goal is taken from the current height, so the caller places the label first: from y 200
    // it rises to 500.
    engine::TweenExt::DOMoveY(t, t->position().y + 300.0f, 1.0f);
    engine::Ptr<ValueUIParticle> self(this);
    auto done = [self, onComplete = std::move(onComplete)] {
        if (!self) return;
        // Hidden before the callback, so the owner gets back an idle label.
        self->gameObject()->SetActive(false);
        if (onComplete) onComplete();
    };
    if (CanvasGroup) {
        // The fades of 0.25 and 0.75 s add up to the 1 s rise.
        engine::Tween::NewSequence()
            .Append(engine::TweenExt::DOFade(CanvasGroup.get(), 1.0f, 0.25f))
            .Append(engine::TweenExt::DOFade(CanvasGroup.get(), 0.0f, 0.75f))
            .AppendCallback(done)
            .SetLink(this);
    } else {
        engine::Tween::DelayedCall(1.0f, done).SetLink(this);
    }
}
