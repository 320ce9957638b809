/*
 * Plays a cue on entering and leaving the tower's zone and, in between, sets the loop volume each
 * frame from the character's distance. Entering raises isPlayer and starts the routine; leaving
 * clears the flag, which ends the routine at its next check.
 */
#include "economy/IdleIncomeSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/FeedbackServices.h"
#include "game/PlayerTag.h"

ISLE_TYPE(IdleIncomeSound) { type.Base<engine::Behaviour>().Field("multiplyScale", &IdleIncomeSound::multiplyScale); }

void IdleIncomeSound::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    isPlayer = true;
    Feedback<SoundCues>::Get().Play(SoundCue::IdleIncomeEnter);
    StartCoroutine(FollowVolume(engine::Ptr<engine::Transform>(other->transform())));
}

void IdleIncomeSound::OnTriggerExit(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    isPlayer = false;
    Feedback<SoundCues>::Get().Play(SoundCue::IdleIncomeExit);
}

engine::Routine IdleIncomeSound::FollowVolume(engine::Ptr<engine::Transform> player) {
    while (isPlayer && player) {
        // Half the scaled width: a scale of 4 with multiplier 1 gives radius 2, so a distance of
        // 0.5 gives volume 0.75.
        const float radius = multiplyScale * 0.5f * transform()->localScale().x;
        const float distance = engine::Vector3::Distance(player->position(), transform()->position());
        // A zone of no size is silent rather than dividing by zero.
        Feedback<SoundCues>::Get().SetIdleIncomeVolume(radius > 0 ? 1 - distance / radius : 0);
        co_await engine::NextFrame{};
    }
}
