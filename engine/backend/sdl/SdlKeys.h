#pragma once
#include <SDL.h>

#include "engine/input/KeyCode.h"

namespace engine {

// The engine key for an SDL key, KeyCode::None for keys the game does not know.
KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace engine
