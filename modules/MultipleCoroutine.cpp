/*
 * Starts the routines of a factory list on a host, awaiting each one before the next factory is
 * called. StartCoroutines launches either one ChainExecute pass or LoopExecute, which awaits a
 * fresh pass each time round. Started handles sit in currentActiveRoutines, from which Dispose and
 * the destructor stop those still running.
 */
#include "modules/MultipleCoroutine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "toolkit/CoroutineUtils.h"

namespace Utilities {

MultipleCoroutine::MultipleCoroutine(engine::Ptr<engine::Behaviour> host) : host_(std::move(host)) {
    if (!host_) host_ = CoroutineUtils::CoroutineHandler();
}

MultipleCoroutine& MultipleCoroutine::Add(Factory newIEnumerator) {
    ienimeratorFunc.push_back(std::move(newIEnumerator));
    return *this;
}

void MultipleCoroutine::StartCoroutines(bool loop) {
    IsRunning = true;
    infiniteLoop = loop;
    if (!host_) {
        engine::Log::Warning("MultipleCoroutine: the host is gone");
        return;
    }
    engine::Coroutine handle =
        host_->StartCoroutine(loop ? LoopExecute(ienimeratorFunc) : ChainExecute(ienimeratorFunc));
    currentActiveRoutines.push_back(std::move(handle));
}

void MultipleCoroutine::StopAllCoroutines() {
    // A copy: stopping a routine may change the list.
    const auto handles = currentActiveRoutines;
    for (const engine::Coroutine& h : handles) CoroutineUtils::StopCoroutineIfRunning(host_.get(), h);
}

void MultipleCoroutine::Dispose() {
    IsRunning = false;
    StopAllCoroutines();
}

void MultipleCoroutine::Forget(const engine::Coroutine& handle) {
    // Handles are matched by task; dropping the finished one keeps the list from growing with each
    // pass.
    const auto it = std::find_if(currentActiveRoutines.begin(), currentActiveRoutines.end(),
                                 [&](const engine::Coroutine& c) { return c.Task() == handle.Task(); });
    if (it != currentActiveRoutines.end()) currentActiveRoutines.erase(it);
}

engine::Routine MultipleCoroutine::ChainExecute(const std::vector<Factory>& list) {
    size_t index = 0;
    // The size is read again each turn, so factories added during the pass still run in it.
    while (index < list.size()) {
        // A copy: the factory may add factories while it runs.
        const Factory factory = list[index++];
        engine::Routine routine = factory ? factory() : engine::Routine{};
        if (!routine || !host_) continue;
        const engine::Coroutine handle = host_->StartCoroutine(std::move(routine));
        currentActiveRoutines.push_back(handle);
        co_await handle;
        Forget(handle);
    }
    // A single pass ends by clearing IsRunning, which releases whoever waits on this object. A
    // looping pass must not, since Dispose would also stop the LoopExecute awaiting it.
    if (!infiniteLoop) Dispose();
}

engine::Routine MultipleCoroutine::LoopExecute(const std::vector<Factory>& list) {
    while (host_) {
        const engine::Coroutine pass = host_->StartCoroutine(ChainExecute(list));
        currentActiveRoutines.push_back(pass);
        co_await pass;
        Forget(pass);
    }
}

}  // namespace Utilities
