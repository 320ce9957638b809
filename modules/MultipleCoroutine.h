#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/CustomYieldInstruction.h"
#include "engine/routines/Routine.h"

namespace Utilities {

// Runs routines made by factories one after another on a host, once or over and over; a routine can
// wait on it until a single pass has run out. Factories are called only when their turn comes.
// Its routines refer to it: destroying it stops them.
class MultipleCoroutine : public engine::CustomYieldInstruction {
public:
    using Factory = std::function<engine::Routine()>;

    // No host, or one that is gone: the shared runner.
    explicit MultipleCoroutine(engine::Ptr<engine::Behaviour> host = {});
    ~MultipleCoroutine() override { StopAllCoroutines(); }
    MultipleCoroutine(const MultipleCoroutine&) = delete;
    MultipleCoroutine& operator=(const MultipleCoroutine&) = delete;

    MultipleCoroutine& Add(Factory newIEnumerator);
    void StartCoroutines(bool loop);
    // Stops the routines but leaves IsRunning as it is.
    void StopAllCoroutines();
    virtual void Dispose();

    bool keepWaiting() override { return IsRunning; }
    auto begin() const { return ienimeratorFunc.begin(); }
    auto end() const { return ienimeratorFunc.end(); }

    engine::Routine ChainExecute(const std::vector<Factory>& list);
    engine::Routine LoopExecute(const std::vector<Factory>& list);

    bool IsRunning = false;
    bool infiniteLoop = false;
    std::vector<engine::Coroutine> currentActiveRoutines;
    std::vector<Factory> ienimeratorFunc;

private:
    void Forget(const engine::Coroutine& handle);

    engine::Ptr<engine::Behaviour> host_;
};

// The same behaviour under its second name.
class MultipleIEnumerator : public MultipleCoroutine {
public:
    using MultipleCoroutine::MultipleCoroutine;
};

}  // namespace Utilities
