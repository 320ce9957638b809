#pragma once
#include <functional>

namespace engine {

// What a routine can wait for (`co_await NextFrame{}` ...). Per-frame waits are checked after Update
// and never resume a routine in the frame that asked for them.

// The next frame.
struct NextFrame {};
// `seconds` of scaled game time.
struct WaitForSeconds {
    float seconds = 0;
};
// `seconds` of real time (ignores timeScale).
struct WaitForSecondsRealtime {
    float seconds = 0;
};
// The next fixed step, right after its FixedUpdate.
struct WaitForFixedUpdate {};
// The end of the frame, after rendering.
struct WaitForEndOfFrame {};
// Until the condition holds (tested once per frame).
struct WaitUntil {
    std::function<bool()> condition;
};
// While the condition holds (tested once per frame).
struct WaitWhile {
    std::function<bool()> condition;
};

}  // namespace engine
