/*
 * Plays a pet's clips by the names its settings give, except for the shop idle, whose name is
 * fixed. The calls go through Clips, which looks up the pet and the clip player if they are not
 * yet known, and then through Play, which checks that the clip exists before starting it.
 */
#include "progression/PetAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "progression/Pet.h"
#include "progression/PetConfig.h"

ISLE_TYPE(PetAnimation) {
    type.Base<engine::Behaviour>()
        .Method("MoveAnim", &PetAnimation::MoveAnim)
        .Method("SpawnAnim", &PetAnimation::SpawnAnim)
        .Method("IdleAnim", &PetAnimation::IdleAnim)
        .Method("IdleShopAnim", &PetAnimation::IdleShopAnim);
}

void PetAnimation::Start() { Clips(); }

engine::Animation* PetAnimation::Clips() {
    if (!_pet) _pet = GetComponent<Pet>();
    if (!_animation) _animation = gameObject()->GetComponentInChildren<engine::Animation>(true);
    return _animation.get();
}

bool PetAnimation::Play(std::string_view name, bool restart) {
    engine::Animation* clips = Clips();
    if (!clips) return false;
    if (!clips->GetState(name)) {
        // One flag serves all clip names: after the first missing clip, a second missing name on
        // the same component is not logged.
        if (!missingReported)
            engine::Log::Warning("PetAnimation: " + gameObject()->name() + " has no clip \"" + std::string(name) + "\"");
        missingReported = true;
        return false;
    }
    if (restart || !clips->IsPlaying(name)) clips->Play(name);
    return true;
}

void PetAnimation::MoveAnim() {
    if (Clips() && _pet && _pet->Config()) Play(_pet->Config()->MoveAnimationName(), true);
}

void PetAnimation::SpawnAnim() {
    if (Clips() && _pet && _pet->Config()) Play(_pet->Config()->SpawnAnimationName(), true);
}

void PetAnimation::IdleAnim() {
    if (!Clips() || !_pet || !_pet->Config()) return;
    const std::string& name = _pet->Config()->IdleAnimationName();
    // Playing may rebuild the clip states: the state is looked up afterwards.
    if (!Play(name, true)) return;
    // The speed belongs to this clip's state, so the states of other clips are untouched. At 2.0 a
    // clip of 3 seconds is over after 1.5.
    if (engine::AnimationState* state = Clips()->GetState(name)) state->speed = 2.0f;
}

void PetAnimation::IdleShopAnim() { Play(kIdleShop, false); }

float PetAnimation::ReturnLenghtAnim(const std::string& name) {
    engine::Animation* clips = Clips();
    return clips ? clips->GetClipLength(name) : 0.0f;
}
