#include "toolkit/ChainCoroutine.h"

#include <stdexcept>

#include "engine/core/Log.h"

ChainCoroutine::ChainCoroutine(engine::Ptr<engine::Behaviour> host) : monoBehaviour(std::move(host)) {
    if (!monoBehaviour) monoBehaviour = CoroutineUtils::CoroutineHandler();
}

engine::Routine ChainCoroutine::RunAction(std::function<void()> action) {
    if (action) action();
    co_return;
}

engine::Routine ChainCoroutine::ChainRoutine(bool looped) {
    size_t index = 0;
    for (;;) {
        if (index >= coroutineFunc.size()) {
            if (!looped) break;
            if (coroutineFunc.empty()) {
                IsRunning = false;
                throw std::out_of_range("ChainCoroutine: a looped chain has no items");
            }
            index = 0;
        }
        // A copy: the item may add items to the list while it runs.
        const Item item = coroutineFunc[index++];
        if (engine::Routine routine = item ? item() : engine::Routine{}) co_await std::move(routine);
    }
    IsRunning = false;
}

void ChainCoroutine::Begin(bool looped) {
    if (IsRunning) StopCoroutine();
    // Set before the start: a chain that ends inside the start call clears it itself.
    IsRunning = true;
    if (!monoBehaviour) {
        IsRunning = false;
        engine::Log::Warning("ChainCoroutine: the host is gone");
        return;
    }
    chainRoutine = monoBehaviour->StartCoroutine(ChainRoutine(looped));
    if (!chainRoutine.Task()) IsRunning = false;  // the host could not start it (logged)
}

void ChainCoroutine::Start() { Begin(false); }
void ChainCoroutine::StartLooped() { Begin(true); }

void ChainCoroutine::StopCoroutine() {
    IsRunning = false;
    if (monoBehaviour && chainRoutine.Task()) monoBehaviour->StopCoroutine(chainRoutine);
    chainRoutine = {};
}
