/*
 * Plays a chest's opening as a chain of tweens: the lid turns, the pickup is spawned, and the
 * chest shrinks and is switched off. Each step starts the next and first checks that the chest
 * still exists.
 */
#include "progression/ChestController.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "game/FeedbackServices.h"
#include "progression/ChestItem.h"

ISLE_TYPE(ChestController) {
    type.Base<OpenableLevelEnvironment>()
        .Field("cap", &ChestController::cap)
        .Field("capEndRotate", &ChestController::capEndRotate)
        .Field("_openChestParticle", &ChestController::_openChestParticle);
}

void ChestController::Start() {
    OpenableLevelEnvironment::Start();
    particle = gameObject()->GetComponentInChildren<engine::ParticleSystem>();
}

void ChestController::OpenChestAnimation() {
    if (_openChestParticle) _openChestParticle->gameObject()->SetActive(true);
    Feedback<SoundCues>::Get().Play(SoundCue::HittingChest);
    if (particle) engine::TweenExt::DOScale(particle->transform(), 1.0f, 0.25f);
    engine::Ptr<ChestController> self(this);
    // Runs when the lid has stopped, or at once without a lid. With a lid the chest is gone after
    // 0.25 + 1.5 + 0.5 = 2.25 s.
    auto afterLid = [self] {
        if (!self) return;
        self->SpawnItem();
        engine::Tween::DelayedCall(1.5f, [self] {
            if (!self) return;
            engine::TweenExt::DOScale(self->transform(), 0.0f, 0.5f).OnComplete([self] {
                if (self) self->gameObject()->SetActive(false);
            });
        });
    };
    if (!cap) {
        afterLid();
        return;
    }
    engine::TweenExt::DOLocalRotate(cap.get(), capEndRotate, 0.25f).SetEase(engine::Ease::OutBounce).OnComplete(afterLid);
}

void ChestController::SpawnItem() {
    ChestItem* item = InstantiateItem();
    // The particles move over to the pickup, so they follow it and do not shrink with the chest.
    if (item && particle) particle->transform()->SetParent(item->transform(), true);
}
