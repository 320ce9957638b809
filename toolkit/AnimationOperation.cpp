/*
 * Starts a routine that reads the state's length a frame later, then swaps the awaited routine for
 * a delay of that length. Both phases share animationWaitRoutine, which keepWaiting polls.
 */
#include "toolkit/AnimationOperation.h"

#include "engine/core/Time.h"
#include "toolkit/CoroutineUtils.h"

namespace {

engine::Routine ReadStateNextFrame(std::weak_ptr<AnimationOperation> weak, engine::Ptr<engine::Animator> animator) {
    co_await engine::NextFrame{};
    const float length = animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
    // The operation may have been dropped during the frame; no delay is started then.
    if (weak.expired()) co_return;
    auto clear = [weak] {
        if (auto op = weak.lock()) op->animationWaitRoutine = {};
    };
    // One frame has already been waited, so its time comes off the length.
    const engine::Coroutine delay = CoroutineUtils::Start(CoroutineUtils::Delay(length - engine::Time::deltaTime(), clear));
    // A delay that ended inside the start call has already cleared the wait: keep it cleared.
    if (auto op = weak.lock()) op->animationWaitRoutine = delay.IsRunning() ? delay : engine::Coroutine{};
}

}  // namespace

std::shared_ptr<AnimationOperation> AnimationOperation::Create(engine::Animator* animator) {
    auto op = std::make_shared<AnimationOperation>(Key{});
    // Begin needs weak_from_this, which works only once a shared_ptr owns the object, so the
    // constructor cannot call it.
    op->Begin(animator);
    return op;
}

void AnimationOperation::Begin(engine::Animator* animator) {
    animationWaitRoutine = CoroutineUtils::Start(ReadStateNextFrame(weak_from_this(), engine::Ptr<engine::Animator>(animator)));
}
