/*
 * Gives objects that share an animation different starting phases, using the assigned animator or
 * else the one on the same object.
 */
#include "modules/RandomAnimationStartTime.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules::RandomAnimationStartTime {

ISLE_TYPE(RandomAnimationStartTime) { type.Base<engine::Behaviour>().Field("animator", &RandomAnimationStartTime::animator); }

void RandomAnimationStartTime::Start() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!animator) return;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    // Replays the state already current on layer 0, so only its normalised time changes.
    animator->Play(state.fullPathHash, 0, engine::Random::value());
}

}  // namespace Addons::Modules::RandomAnimationStartTime
