#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/routines/Coroutine.h"
#include "toolkit/CoroutineUtils.h"

namespace Addons::Modules::TemporalMemorizer {

// A list whose items leave it again after a time; the expiries run on the shared runner.
// Destroying the list stops its pending expiries.
template <class T>
class TemporalMemorizer : public std::vector<T> {
public:
    TemporalMemorizer() = default;
    TemporalMemorizer(const TemporalMemorizer&) = delete;
    TemporalMemorizer& operator=(const TemporalMemorizer&) = delete;
    virtual ~TemporalMemorizer() { Dispose(); }

    // Keeps `item` for `keepingTime` seconds; 0 or less: not added at all.
    void Memorize(T item, float keepingTime) {
        if (keepingTime <= 0) return;
        this->push_back(item);
        auto handle = std::make_shared<engine::Coroutine>();
        *handle = CoroutineUtils::Start(CoroutineUtils::Delay(keepingTime, [this, handle, item] {
            std::erase_if(activeDelayRoutines, [&](const engine::Coroutine& c) { return c.Task() == handle->Task(); });
            if (const auto it = std::find(this->begin(), this->end(), item); it != this->end()) this->erase(it);
        }));
        activeDelayRoutines.push_back(*handle);
    }

    // Stops every pending expiry and empties the list.
    virtual void Dispose() {
        for (const engine::Coroutine& c : activeDelayRoutines) CoroutineUtils::Stop(c);
        activeDelayRoutines.clear();
        this->clear();
    }

    std::vector<engine::Coroutine> activeDelayRoutines;
};

}  // namespace Addons::Modules::TemporalMemorizer
