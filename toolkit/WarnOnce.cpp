/*
 * Exact message texts are kept in one process-wide set, built on first use; the insert result
 * alone decides whether to log.
 */
#include "toolkit/WarnOnce.h"

#include <set>

#include "engine/core/Log.h"

namespace {
// Reset by ProcessState::Reset (shell/ProcessState.cpp) through WarnOnce::Reset.
std::set<std::string>& Told() {
    static std::set<std::string> told;
    return told;
}
}  // namespace

void WarnOnce::Warning(const std::string& message) {
    if (Told().insert(message).second) engine::Log::Warning(message);
}

void WarnOnce::Reset() { Told().clear(); }
