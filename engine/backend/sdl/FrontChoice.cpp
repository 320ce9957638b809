/*
 * Picks the headless or window front from a flag and two display settings.
 */
#include "engine/backend/sdl/FrontChoice.h"

#include <cstdlib>

namespace engine {

Front ChooseFront(bool headlessFlag, const char* x11Display, const char* waylandDisplay) {
    if (headlessFlag) return Front::Headless;
    // A variable that is set but empty counts as no display.
    const bool display = (x11Display && *x11Display) || (waylandDisplay && *waylandDisplay);
    return display ? Front::Window : Front::Headless;
}

Front ChooseFront(bool headlessFlag) {
    return ChooseFront(headlessFlag, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
}

}  // namespace engine
