#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputSystem;

// Scripted input for `islemine --input FILE` (headless or in a window) and tests.
//
// A script is a list of time-stamped events, written either as JSON Lines (one event object per line;
// blank lines and lines starting with '#' are skipped) or as one JSON document: an array of events,
// or an object {"events": [...]}. "t" is the time in seconds of unscaled game time since the world
// began (the headless virtual clock); events are applied at the start of the first frame whose time
// has reached theirs, in time order (file order for equal times). Each event holds exactly one of:
//
//   {"t": 1.5, "joystick": [0.0, 1.0]}     joystick axes, each -1..1, held until the next joystick event
//   {"t": 4.0, "joystick": null}           joystick released
//   {"t": 2.0, "pointer": "down", "x": 540, "y": 1200}   primary pointer press (see below); "up" may
//   {"t": 2.1, "pointer": "move", "x": 560, "y": 1180}   omit x and y
//   {"t": 2.5, "pointer": "up", "x": 560, "y": 1180}
//   {"t": 3.0, "key": "Space", "down": true}             key press ("down": false releases); key names
//                                                        as KeyCode, case ignored
//
// Pointer positions are resolution independent: pixels of the reference screen, 1080 x 2340 (the
// headless screen), origin bottom-left, scaled to the real screen when applied, so (540, 1170) is the
// middle of any window. On a screen of the reference's shape (9 : 19.5, such as 540 x 1170) a position
// lands on the same spot of the UI; on another shape it lands at the same fraction of the screen.
//
// Other fields are ignored. A script that breaks these rules is refused as a whole with one message
// naming the source and the line (JSON Lines) or event number (document).
class ScriptedInput {
public:
    struct Event {
        enum class Kind { Joystick, PointerDown, PointerMove, PointerUp, Key };
        double t = 0.0;
        Kind kind = Kind::Joystick;
        bool active = true;  // joystick: false releases it
        Vector2 value;       // joystick axes or pointer position
        bool hasPosition = true;  // pointer up may keep the last position
        KeyCode key = KeyCode::None;
        bool down = true;
    };

    static constexpr std::size_t kMaxBytes = 16u << 20;
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 2340.0f;

    // A script position on the current screen.
    static Vector2 ToScreen(Vector2 reference);

    // Null (with `error` set and one log line) when the text is not a valid script.
    static std::optional<ScriptedInput> Parse(std::string_view text, std::string_view source, std::string& error);
    static std::optional<ScriptedInput> LoadFile(const std::filesystem::path& file, std::string& error);

    // Applies every event not yet applied whose time is <= `now`.
    void Apply(double now, InputSystem& input);

    const std::vector<Event>& events() const { return events_; }
    std::size_t applied() const { return next_; }
    bool finished() const { return next_ >= events_.size(); }

private:
    std::vector<Event> events_;
    std::size_t next_ = 0;
};

}  // namespace engine
