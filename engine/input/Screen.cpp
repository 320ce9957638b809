/*
 * Keeps the screen size and dpi in one shared state that starts at the defaults and changes only
 * through the checking setters or Reset.
 */
#include "engine/input/Screen.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
};

ScreenState& State() {
    // Reset by EngineState::Reset (engine/core/EngineState.cpp): add new statics there.
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

void Screen::SetSize(int width, int height) {
    // One bad side refuses both, so width and height never come from different calls.
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen: size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return;
    }
    State().width = width;
    State().height = height;
}

void Screen::SetDpi(float dpi) {
    // Written as a negated comparison so that NaN, which compares false, is refused too; isfinite
    // catches infinity.
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) {
        Log::Warning("Screen: dpi " + std::to_string(dpi) + " refused");
        return;
    }
    State().dpi = dpi;
}

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
