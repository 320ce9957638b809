#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Keyboard keys.
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Return, Escape, Backspace, Tab, Delete, BackQuote,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// The enumerator's name ("Space", "Alpha1", "F9"); "None" for out-of-range values.
std::string_view KeyCodeName(KeyCode key);
// Key by name, ignoring case; also "Enter" for Return and "0".."9" for the digit keys.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
