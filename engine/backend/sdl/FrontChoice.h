#pragma once

namespace engine {

enum class Front { Headless, Window };

// The window front needs a display (X11 or Wayland) and no --headless flag.
Front ChooseFront(bool headlessFlag, const char* x11Display, const char* waylandDisplay);
// The same from the process environment.
Front ChooseFront(bool headlessFlag);

}  // namespace engine
