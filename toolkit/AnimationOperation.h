#pragma once
#include <memory>

#include "engine/core/Ptr.h"
#include "engine/render/Animator.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/CustomYieldInstruction.h"

// Waits until the animator's current state (read one frame after the start) has played once.
// Its routines run on the shared runner and hold the operation weakly.
class AnimationOperation : public engine::CustomYieldInstruction, public std::enable_shared_from_this<AnimationOperation> {
public:
    static std::shared_ptr<AnimationOperation> Create(engine::Animator* animator);

    bool keepWaiting() override { return animationWaitRoutine.IsRunning(); }

    // The routine being waited on; empty once the state has played.
    engine::Coroutine animationWaitRoutine;

private:
    struct Key {};

public:
    explicit AnimationOperation(Key) {}

private:
    void Begin(engine::Animator* animator);
};
