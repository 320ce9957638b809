/*
 * Reads a script of timed input events and feeds it to the InputSystem as game time passes.
 * LoadFile hands the file's text to Parse, which chooses between a JSON document and JSON Lines,
 * checks each object with ReadEvent and sorts the events by time. Apply then walks the sorted list
 * with the next_ cursor, so an event is applied once. Joystick events set the state directly,
 * while pointer and key events go into the input queue.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"

namespace engine {

namespace {

std::optional<double> Number(const Json& j) {
    if (!j.is_number()) return std::nullopt;
    const double v = j.get<double>();
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// One event from its JSON object; an empty string on success, else what is wrong.
std::string ReadEvent(const Json& j, ScriptedInput::Event& e) {
    using Kind = ScriptedInput::Event::Kind;
    if (!j.is_object()) return "an event must be a JSON object";
    const auto t = j.contains("t") ? Number(j["t"]) : std::nullopt;
    if (!t || *t < 0.0) return "\"t\" must be a number of seconds, 0 or more";
    e.t = *t;
    // Counts the kinds present, so an event with both "pointer" and "key" (1 + 1 = 2) is refused
    // as well as one with none.
    const int kinds = int(j.contains("joystick")) + int(j.contains("pointer")) + int(j.contains("key"));
    if (kinds != 1) return "an event needs exactly one of \"joystick\", \"pointer\" or \"key\"";

    if (j.contains("joystick")) {
        const Json& v = j["joystick"];
        e.kind = Kind::Joystick;
        if (v.is_null()) {
            e.active = false;
            return {};
        }
        const char* bad = "\"joystick\" must be [x, y] with each axis from -1 to 1, or null";
        if (!v.is_array() || v.size() != 2) return bad;
        const auto x = Number(v[0]);
        const auto y = Number(v[1]);
        if (!x || !y || std::abs(*x) > 1.0 || std::abs(*y) > 1.0) return bad;
        e.value = Vector2(static_cast<float>(*x), static_cast<float>(*y));
        return {};
    }
    if (j.contains("pointer")) {
        const Json& v = j["pointer"];
        const std::string what = v.is_string() ? v.get<std::string>() : "";
        if (what == "down")
            e.kind = Kind::PointerDown;
        else if (what == "move")
            e.kind = Kind::PointerMove;
        else if (what == "up")
            e.kind = Kind::PointerUp;
        else
            return "\"pointer\" must be \"down\", \"move\" or \"up\"";
        const bool hasX = j.contains("x"), hasY = j.contains("y");
        // An up may leave out both coordinates, but giving just one goes on to the check below,
        // where the other is NAN and is refused.
        if (!hasX && !hasY && e.kind == Kind::PointerUp) {
            e.hasPosition = false;
            return {};
        }
        const double x = hasX ? Number(j["x"]).value_or(NAN) : NAN;
        const double y = hasY ? Number(j["y"]).value_or(NAN) : NAN;
        // NAN compares false with everything, so the negated tests also refuse a missing or
        // non-numeric coordinate.
        if (!(std::abs(x) <= 1e7) || !(std::abs(y) <= 1e7))
            return "a pointer event needs \"x\" and \"y\" in reference screen pixels";
        e.value = Vector2(static_cast<float>(x), static_cast<float>(y));
        return {};
    }
    const Json& k = j["key"];
    const auto key = k.is_string() ? KeyCodeFromName(k.get<std::string>()) : std::nullopt;
    if (!key) return "\"key\" must name a key (such as \"Space\", \"A\", \"UpArrow\", \"F1\")";
    if (!j.contains("down") || !j["down"].is_boolean()) return "a key event needs \"down\": true or false";
    e.kind = Kind::Key;
    e.key = *key;
    e.down = j["down"].get<bool>();
    return {};
}

std::string_view Trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

}  // namespace

// Empty text, or nothing but blank and '#' lines, gives a valid script without events, which
// counts as finished at once.
std::optional<ScriptedInput> ScriptedInput::Parse(std::string_view text, std::string_view source, std::string& error) {
    const std::string where(source.empty() ? "scripted input" : source);
    auto fail = [&](std::string message) -> std::optional<ScriptedInput> {
        error = where + ": " + message;
        Log::Error(error);
        return std::nullopt;
    };
    if (text.size() > kMaxBytes) return fail("larger than " + std::to_string(kMaxBytes >> 20) + " MB");

    ScriptedInput script;
    const std::string_view body = Trim(text);
    std::string parseError;
    std::optional<Json> whole;
    if (!body.empty() && (body.front() == '[' || body.front() == '{')) {
        whole = ParseJson(body, parseError);
        // Text starting with '[' can only be a document, so its parse error is final. Text
        // starting with '{' may also be JSON Lines whose objects do not form one document, so it
        // goes on to the line reader.
        if (!whole && body.front() == '[') return fail(parseError);
    }
    // One object without "events" is a script of one event, which is also how a JSON Lines text
    // holding a single event line is read.
    if (whole && whole->is_object() && !whole->contains("events")) {
        // A single event.
        Event e;
        if (auto what = ReadEvent(*whole, e); !what.empty()) return fail("event 1: " + what);
        script.events_.push_back(e);
    } else if (whole) {
        const Json& list = whole->is_array() ? *whole : (*whole)["events"];
        if (!list.is_array()) return fail("\"events\" must be an array");
        for (std::size_t i = 0; i < list.size(); ++i) {
            Event e;
            if (auto what = ReadEvent(list[i], e); !what.empty())
                return fail("event " + std::to_string(i + 1) + ": " + what);
            script.events_.push_back(e);
        }
    } else {
        // JSON Lines.
        std::size_t lineNo = 0;
        std::size_t pos = 0;
        // Walks text rather than the trimmed body so that lineNo counts leading blank lines. With
        // 3 characters and a newline at 1, the lines start at 0 and 2, after which pos is 4 and
        // the loop ends; the last line needs no newline.
        while (pos <= text.size()) {
            const auto end = std::min(text.find('\n', pos), text.size());
            const std::string_view line = Trim(text.substr(pos, end - pos));
            ++lineNo;
            pos = end + 1;
            if (line.empty() || line.front() == '#') continue;
            auto j = ParseJson(line, parseError);
            if (!j) return fail("line " + std::to_string(lineNo) + ": " + parseError);
            Event e;
            if (auto what = ReadEvent(*j, e); !what.empty()) return fail("line " + std::to_string(lineNo) + ": " + what);
            script.events_.push_back(e);
        }
    }
    // Apply stops at the first event that is not due, so the list must be in time order. The
    // stable sort lets a down written before an up at the same t still play first.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Event& a, const Event& b) { return a.t < b.t; });
    return script;
}

std::optional<ScriptedInput> ScriptedInput::LoadFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        error = file.string() + ": cannot read the scripted input file";
        Log::Error(error);
        return std::nullopt;
    }
    // Checked before reading so that an oversized file is not loaded into memory; Parse repeats
    // the test for text from other callers.
    if (size > kMaxBytes) {
        error = file.string() + ": larger than " + std::to_string(kMaxBytes >> 20) + " MB";
        Log::Error(error);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the file stream, not text: inserting an empty buffer sets the fail bit on text, yet an
    // empty file is a valid script.
    if (!in && !in.eof()) {
        error = file.string() + ": cannot read the scripted input file";
        Log::Error(error);
        return std::nullopt;
    }
    return Parse(text.str(), file.string(), error);
}

Vector2 ScriptedInput::ToScreen(Vector2 reference) {
    // On a 720 x 1600 screen (540, 1170) becomes 540 * 720 / 1080 = 360 and 1170 * 1600 / 2340 =
    // 800, its middle.
    return {reference.x * static_cast<float>(Screen::width()) / kReferenceWidth,
            reference.y * static_cast<float>(Screen::height()) / kReferenceHeight};
}

void ScriptedInput::Apply(double now, InputSystem& input) {
    using Kind = Event::Kind;
    // A long frame catches up: with now going from 1.0 to 3.0, events at 1.5 and 2.5 are applied
    // in the same call, in order.
    while (next_ < events_.size() && events_[next_].t <= now) {
        const Event& e = events_[next_++];
        switch (e.kind) {
            case Kind::Joystick:
                // Set at once instead of queued, so of several joystick events due in one frame
                // only the last is seen.
                input.SetScriptedJoystick({e.active, e.active ? e.value : Vector2::zero()});
                break;
            case Kind::PointerDown:
                input.Queue(InputEvent::PointerDown(ToScreen(e.value)));
                break;
            case Kind::PointerMove:
                input.Queue(InputEvent::PointerMove(ToScreen(e.value)));
                break;
            case Kind::PointerUp: {
                InputEvent up = InputEvent::PointerUp(ToScreen(e.value));
                // Without a position the point passed above means nothing; the flag keeps Process
                // from moving the pointer to it.
                up.hasPosition = e.hasPosition;
                input.Queue(up);
                break;
            }
            case Kind::Key:
                input.Queue(e.down ? InputEvent::KeyDown(e.key) : InputEvent::KeyUp(e.key));
                break;
        }
    }
}

}  // namespace engine
