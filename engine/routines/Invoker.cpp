/*
 * Runs methods by name once their game time has come. Schedule resolves the method and queues a
 * call, RunDue runs the due ones in time order, and Cancel marks calls for removal. During a pass
 * calls_ must keep its size and order, since due_ holds indices into it: new calls are parked in
 * added_ and cancelled ones are erased at the end.
 */
#include "engine/routines/Invoker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

Invoker::Invoker() = default;
Invoker::~Invoker() = default;

bool Invoker::Matches(const Call& call, int hostId, const std::string& method) {
    return !call.cancelled && call.hostId == hostId && (method.empty() || call.method == method);
}

void Invoker::Schedule(Behaviour* host, const std::string& method, float delay, float rate) {
    if (!host) return;
    // Only methods without an argument can be called this way.
    const MethodInfo* info = TypeRegistry::FindMethod(typeid(*host), method);
    if (!info || info->takesArgument) {
        Log::Error("Trying to Invoke method: " + host->TypeName() + "." + method + " couldn't be called.");
        return;
    }
    // A rate of 0 would never move the due time on, and NaN would make it compare false for good.
    if (rate == 0 || std::isnan(rate)) {
        Log::Error("InvokeRepeating: the repeat rate of " + host->TypeName() + "." + method +
                   " must be greater than zero.");
        return;
    }
    Call call;
    call.host = host;
    call.hostId = host->GetInstanceID();
    call.method = method;
    call.info = info;
    // Negative and NaN delays fail the comparison and count as zero.
    call.due = Time::timeAsDouble() + (delay > 0 ? delay : 0.0f);
    call.rate = rate;
    call.seq = seq_++;
    (running_ ? added_ : calls_).push_back(std::move(call));
}

void Invoker::RunDue() {
    if (calls_.empty() && added_.empty()) return;
    const double now = Time::timeAsDouble();
    due_.clear();
    for (size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= now) due_.push_back(i);
    // The sequence number breaks ties, so calls due at the same time run in the order they were
    // scheduled.
    std::sort(due_.begin(), due_.end(), [&](size_t a, size_t b) {
        const Call& x = calls_[a];
        const Call& y = calls_[b];
        return x.due != y.due ? x.due < y.due : x.seq < y.seq;
    });
    static const Json kNoArgument;
    running_ = true;
    // calls_ does not grow during the pass (new calls go to added_), so indices stay valid.
    for (size_t i : due_) {
        Call& call = calls_[i];
        // An earlier call in this pass may have cancelled this one.
        if (call.cancelled) continue;
        Behaviour* host = call.host.get();
        if (!host) {
            call.cancelled = true;
            continue;
        }
        // The call is retired or moved on before the method runs, so the method sees the new state
        // through IsInvoking and can cancel its own repetition. Adding the rate to the old due
        // time keeps the rhythm: due 1.0, rate 0.5, run at 1.7 gives 1.5, which is caught up on
        // the next pass.
        if (call.rate < 0) {
            call.cancelled = true;
        } else {
            call.due += call.rate;
        }
        const MethodInfo* info = call.info;
        if (World* w = World::Current()) {
            w->Guard("Invoke", host, [&] { info->call(*host, kNoArgument); });
        } else {
            info->call(*host, kNoArgument);
        }
    }
    running_ = false;
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
    // A call both scheduled and cancelled during the pass is dropped here.
    for (auto& c : added_)
        if (!c.cancelled) calls_.push_back(std::move(c));
    added_.clear();
}

void Invoker::Cancel(const Behaviour* host, const std::string& method) {
    if (!host) return;
    const int id = host->GetInstanceID();
    for (auto* list : {&calls_, &added_})
        for (auto& c : *list)
            if (Matches(c, id, method)) c.cancelled = true;
    // Erasing during a pass would shift the indices in due_; RunDue cleans up then.
    if (!running_) std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

bool Invoker::IsInvoking(const Behaviour* host, const std::string& method) const {
    if (!host) return false;
    const int id = host->GetInstanceID();
    for (const auto* list : {&calls_, &added_})
        for (const auto& c : *list)
            if (Matches(c, id, method)) return true;
    return false;
}

void Invoker::CancelAllFor(const Behaviour* host) { Cancel(host, ""); }

}  // namespace engine
