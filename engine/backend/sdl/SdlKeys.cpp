/*
 * Translates SDL key codes to engine keys: letters, digits and F1 to F9 by their offset within a
 * run of codes, the rest through a table searched in order.
 */
#include "engine/backend/sdl/SdlKeys.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// The array size must match the rows: one row too many does not compile, one too few leaves a zero
// pair at the end.
constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 21> kNamed = {{
    {SDLK_UP, KeyCode::UpArrow},         {SDLK_DOWN, KeyCode::DownArrow},      {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},   {SDLK_SPACE, KeyCode::Space},         {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},    {SDLK_ESCAPE, KeyCode::Escape},       {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},            {SDLK_DELETE, KeyCode::Delete},       {SDLK_BACKQUOTE, KeyCode::BackQuote},
    {SDLK_LSHIFT, KeyCode::LeftShift},   {SDLK_RSHIFT, KeyCode::RightShift},   {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl}, {SDLK_LALT, KeyCode::LeftAlt},        {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_F10, KeyCode::F10},            {SDLK_F11, KeyCode::F11},             {SDLK_F12, KeyCode::F12},
}};

}  // namespace

KeyCode KeyFromSdl(SDL_Keycode key) {
    // The offsets need KeyCode to keep A to Z, Alpha0 to Alpha9 and F1 to F9 as unbroken runs:
    // SDLK_c is two past SDLK_a, so it gives A + 2.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    for (const auto& [sdl, code] : kNamed)
        if (sdl == key) return code;
    return KeyCode::None;
}

}  // namespace engine
