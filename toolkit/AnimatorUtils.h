#pragma once
#include <memory>
#include <string_view>

#include "engine/render/Animator.h"
#include "toolkit/AnimationOperation.h"

struct AnimatorUtils {
    // 0 for an empty name; else the length of the controller's first clip of that name.
    // Throws std::logic_error when no clip has the name.
    static float GetAnimationLength(const engine::Animator* animator, std::string_view animationName);
    // Sets the trigger and waits until the state it leads to has played.
    static std::shared_ptr<AnimationOperation> AnimateTrigger(engine::Animator* animator, std::string_view triggerName);
    static std::shared_ptr<AnimationOperation> AnimateTrigger(engine::Animator* animator, int triggerID);
};
