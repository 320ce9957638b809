#pragma once
#include <array>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

// Turns the raw events queued since the last frame into the frame's input state, first thing in the
// frame: the previous frame's down and up flags and finished touches are cleared, due scripted events
// are applied, then the queue is played in order. A finger that touches down while no other finger is
// down also drives pointer button 0 (press, position, release).
class InputSystem final : public WorldSystem {
public:
    // The current world's input system, added on first use. Needs a world.
    static InputSystem& Get();
    // The current world's input system if it has one.
    static InputSystem* Find();

    void Queue(const InputEvent& event) { queue_.push_back(event); }
    // Scripted input played by event time (unscaled seconds since the world began).
    void SetScript(ScriptedInput script) { script_ = std::move(script); }
    const ScriptedInput* script() const { return script_ ? &*script_ : nullptr; }
    void SetScriptedJoystick(JoystickState state) { joystick_ = state; }

    void BeginFrame() override;

    // State, read through Input.
    struct Button {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    static constexpr int kPointerButtons = 3;
    const Button* pointer(int button) const;
    const Button* key(KeyCode key) const;
    bool anyKey() const;
    Vector2 pointerPosition() const { return pointerPosition_; }
    const std::vector<Touch>& touches() const { return touches_; }
    JoystickState joystick() const { return joystick_; }
    // Logs an unknown axis name the first time it is asked for.
    void ReportUnknownAxis(std::string_view name);

private:
    void Process(const InputEvent& e);
    void Press(Button& b);
    void Release(Button& b);
    void ProcessTouch(const InputEvent& e);

    std::array<Button, kPointerButtons> pointer_{};
    Vector2 pointerPosition_;
    std::array<Button, static_cast<int>(KeyCode::Count)> keys_{};
    std::vector<Touch> touches_;
    int primaryFinger_ = -1;
    std::vector<InputEvent> queue_;
    std::optional<ScriptedInput> script_;
    JoystickState joystick_;
    std::unordered_set<std::string> unknownAxes_;
};

}  // namespace engine
