#pragma once

namespace engine {

// A wait of the game's own making: a routine awaiting it resumes once keepWaiting() turns false.
// Polled once per frame, after Update.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() = 0;
};

}  // namespace engine
