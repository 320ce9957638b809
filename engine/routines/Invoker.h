#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {

class Behaviour;
struct MethodInfo;

// Delayed and repeated calls of registered methods by name, on scaled game time.
// Calls keep running while their host is disabled; they are dropped once it is destroyed.
class Invoker {
public:
    Invoker();
    ~Invoker();
    Invoker(const Invoker&) = delete;
    Invoker& operator=(const Invoker&) = delete;

    // Calls what is due (after routines). Calls scheduled during the pass wait for the next one.
    void RunDue();
    // Schedules `method` of host (rate < 0: once; a repeating call needs rate > 0).
    void Schedule(Behaviour* host, const std::string& method, float delay, float rate);
    // Cancels the host's calls of `method`, or all of them when method is empty.
    void Cancel(const Behaviour* host, const std::string& method);
    bool IsInvoking(const Behaviour* host, const std::string& method) const;
    // The host is destroyed: its calls are dropped.
    void CancelAllFor(const Behaviour* host);

private:
    struct Call {
        Ptr<Behaviour> host;
        int hostId = 0;
        std::string method;
        const MethodInfo* info = nullptr;
        double due = 0;
        float rate = -1;  // < 0: once
        uint64_t seq = 0;
        bool cancelled = false;
    };

    static bool Matches(const Call& call, int hostId, const std::string& method);

    std::vector<Call> calls_;
    std::vector<Call> added_;  // scheduled while calls run
    std::vector<size_t> due_;  // scratch
    uint64_t seq_ = 0;
    bool running_ = false;
};

}  // namespace engine
