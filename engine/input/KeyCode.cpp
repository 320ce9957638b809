/*
 * Converts key codes to names and back through one table indexed by the enumerator's value.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

// The order must match the KeyCode enum exactly, since both directions use the position as the
// value. The size comes from Count, so a missing name still compiles and leaves an empty entry at
// the end.
constexpr std::array<std::string_view, static_cast<int>(KeyCode::Count)> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete", "BackQuote",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower needs a value in the unsigned char range; a plain char may be negative, for which
    // the call is undefined.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    const int i = static_cast<int>(key);
    if (i < 0 || i >= static_cast<int>(KeyCode::Count)) return kNames[0];
    return kNames[static_cast<std::size_t>(i)];
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Relies on Alpha0 to Alpha9 being consecutive: "7" gives Alpha0 + 7 = Alpha7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    if (SameIgnoringCase(name, "Enter")) return KeyCode::Return;
    // Starts at 1 so that "None" is not accepted as a key and gives nullopt.
    for (std::size_t i = 1; i < kNames.size(); ++i)
        if (SameIgnoringCase(name, kNames[i])) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace engine
