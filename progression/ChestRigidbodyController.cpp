/*
 * Breaks a box apart: the pickup is spawned, the shards are thrown outwards from the box's centre,
 * and two delayed steps clear them away. The shards lie for 1 s, shrink for 1 s, and then the
 * whole box is switched off.
 */
#include "progression/ChestRigidbodyController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "game/FeedbackServices.h"

ISLE_TYPE(ChestRigidbodyController) {
    type.Base<OpenableLevelEnvironment>()
        .Field("shard", &ChestRigidbodyController::shard)
        .Field("rise", &ChestRigidbodyController::rise);
}

namespace {
constexpr float kBurstImpulse = 2.0f;
}  // namespace

void ChestRigidbodyController::OpenChestAnimation() {
    Feedback<SoundCues>::Get().Play(SoundCue::HittingBox);
    SpawnItem();
    if (rise) rise->Stop();
    const engine::Vector3 centre = transform()->position();
    for (const auto& piece : shard) {
        if (!piece) continue;
        // Hands the piece over to the physics, which does not move a kinematic body by its
        // velocity.
        piece->isKinematic = false;
        // The impulse as its change of velocity: a body freed this frame takes forces only after the
        // next physics step has rebuilt it as dynamic.
        const engine::Vector3 direction = (piece->transform()->position() - centre).normalized();
        // A mass of 0.5 gains a speed of 4. The lower bound on the mass keeps a massless piece
        // from dividing by zero.
        piece->SetVelocity(piece->velocity() + direction * (kBurstImpulse / std::max(piece->mass, 1e-7f)));
    }
    engine::Ptr<ChestRigidbodyController> self(this);
    engine::Tween::DelayedCall(1.0f, [self] {
        if (!self) return;
        for (const auto& piece : self->shard)
            if (piece) engine::TweenExt::DOScale(piece->transform(), 0.0f, 1.0f);
        engine::Tween::DelayedCall(1.0f, [self] {
            if (self) self->gameObject()->SetActive(false);
        });
    });
}
