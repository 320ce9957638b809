#pragma once
#include <string>

// Warnings a run gives once: the first call with a text logs it, later ones do nothing until the
// process reset (ProcessState::Reset) forgets them.
class WarnOnce {
public:
    static void Warning(const std::string& message);
    static void Reset();
};
