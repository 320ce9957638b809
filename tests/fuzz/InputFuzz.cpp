// Scripted input files (the demo's format).
#include "FuzzSupport.h"
#include "engine/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::QuietLog();
    std::string error;
    auto script = engine::ScriptedInput::Parse(fuzz_support::Text(data, size), "fuzz.input", error);
    // No script is a normal outcome for malformed input; for a good one the parsed events are
    // touched as well.
    if (script) (void)script->events().size();
    return 0;
}
