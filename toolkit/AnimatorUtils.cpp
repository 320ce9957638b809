/*
 * Looks up clip lengths by name, and fires triggers paired with an operation that waits for the
 * resulting state.
 */
#include "toolkit/AnimatorUtils.h"

#include <stdexcept>
#include <string>

float AnimatorUtils::GetAnimationLength(const engine::Animator* animator, std::string_view animationName) {
    if (animationName.empty()) return 0;
    if (animator && animator->runtimeAnimatorController) {
        for (const auto& clip : animator->runtimeAnimatorController->animationClips())
            if (clip.name == animationName) return clip.length;
    }
    // Also reached with a null animator or one without a controller.
    throw std::logic_error("GetAnimationLength: no animation clip named '" + std::string(animationName) + "'");
}

std::shared_ptr<AnimationOperation> AnimatorUtils::AnimateTrigger(engine::Animator* animator, std::string_view triggerName) {
    return AnimateTrigger(animator, engine::Animator::StringToHash(triggerName));
}

std::shared_ptr<AnimationOperation> AnimatorUtils::AnimateTrigger(engine::Animator* animator, int triggerID) {
    // The trigger goes first, so the state read a frame later can be the one it leads to. A null
    // animator still yields an operation, with a state length of 0.
    if (animator) animator->SetTrigger(triggerID);
    return AnimationOperation::Create(animator);
}
