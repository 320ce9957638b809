#pragma once
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/CustomYieldInstruction.h"
#include "engine/routines/Routine.h"
#include "toolkit/CoroutineUtils.h"

// Runs waits, actions and routines one after another as one routine on a host (or the shared
// runner), once or in a loop. A routine can wait on the chain until it has finished.
// The chain's routine refers to the chain: destroying the chain stops it.
class ChainCoroutine : public engine::CustomYieldInstruction {
public:
    using Item = std::function<engine::Routine()>;

    // No host, or one that is gone: the shared runner.
    explicit ChainCoroutine(engine::Ptr<engine::Behaviour> host = {});
    ~ChainCoroutine() override { Dispose(); }
    ChainCoroutine(const ChainCoroutine&) = delete;
    ChainCoroutine& operator=(const ChainCoroutine&) = delete;

    // A factory of routines is appended as it is; a factory of waits (anything a YieldInstruction holds)
    // is called when its turn comes and waited on once; an action runs and the chain goes on.
    template <class F>
    ChainCoroutine& Add(F c) {
        using R = std::invoke_result_t<F&>;
        if constexpr (std::is_same_v<R, engine::Routine>) {
            coroutineFunc.emplace_back(std::move(c));
        } else if constexpr (std::is_void_v<R>) {
            coroutineFunc.emplace_back([c = std::move(c)]() mutable { return RunAction(c); });
        } else {
            coroutineFunc.emplace_back([c = std::move(c)]() mutable { return CoroutineUtils::ExecuteAfter(YieldInstruction(c())); });
        }
        return *this;
    }

    void Start();
    // Starts over from the first item after the last one, until stopped.
    void StartLooped();
    void StopCoroutine();
    void Dispose() { StopCoroutine(); }

    bool keepWaiting() override { return IsRunning; }
    auto begin() const { return coroutineFunc.begin(); }
    auto end() const { return coroutineFunc.end(); }

    bool IsRunning = false;
    engine::Ptr<engine::Behaviour> monoBehaviour;
    std::vector<Item> coroutineFunc;
    engine::Coroutine chainRoutine;

private:
    static engine::Routine RunAction(std::function<void()> action);
    engine::Routine ChainRoutine(bool looped);
    void Begin(bool looped);
};
