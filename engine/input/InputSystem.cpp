/*
 * Builds the input state of a frame from queued raw events and an optional script. BeginFrame
 * resets the per-frame flags, lets the script add its due events to the queue, then plays the
 * queue through Process, which updates buttons, keys, pointer position and touches. Held flags,
 * live touches and the pointer position carry over between frames, while down, up and touch
 * movement belong to one frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

InputSystem& InputSystem::Get() {
    World* w = World::Current();
    if (auto* s = w->GetSystem<InputSystem>()) return *s;
    return *w->AddSystem<InputSystem>();
}

InputSystem* InputSystem::Find() {
    World* w = World::Current();
    return w ? w->GetSystem<InputSystem>() : nullptr;
}

const InputSystem::Button* InputSystem::pointer(int button) const {
    if (button < 0 || button >= kPointerButtons) return nullptr;
    return &pointer_[static_cast<std::size_t>(button)];
}

const InputSystem::Button* InputSystem::key(KeyCode k) const {
    const int i = static_cast<int>(k);
    if (i <= 0 || i >= static_cast<int>(KeyCode::Count)) return nullptr;
    return &keys_[static_cast<std::size_t>(i)];
}

bool InputSystem::anyKey() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const Button& b) { return b.held; });
}

void InputSystem::ReportUnknownAxis(std::string_view name) {
    if (unknownAxes_.insert(std::string(name)).second)
        Log::Warning("Input.GetAxis: unknown axis \"" + std::string(name) + "\"");
}

void InputSystem::BeginFrame() {
    for (auto& b : pointer_) b.down = b.up = false;
    for (auto& b : keys_) b.down = b.up = false;
    // Finished touches stay listed for the frame in which they ended, so readers can see the last
    // phase, and are dropped at the next one.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    // Has to come before the queue is taken: Apply puts its due events in queue_, behind those
    // already waiting, and they would otherwise arrive a frame late.
    if (script_) script_->Apply(Time::Mutable().unscaledTime, *this);
    // Events queued while processing (none today) wait for the next frame.
    auto events = std::move(queue_);
    queue_.clear();
    for (const auto& e : events) Process(e);
}

void InputSystem::Press(Button& b) {
    if (b.held) return;  // key repeat
    b.held = true;
    b.down = true;
}

void InputSystem::Release(Button& b) {
    // A release without a press leaves up false. A press and release within one frame end with
    // held false but both down and up true, so a quick tap is still seen.
    if (!b.held) return;
    b.held = false;
    b.up = true;
}

void InputSystem::Process(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    switch (e.kind) {
        case Kind::PointerDown:
            pointerPosition_ = e.position;
            if (e.button >= 0 && e.button < kPointerButtons) Press(pointer_[static_cast<std::size_t>(e.button)]);
            break;
        case Kind::PointerMove:
            pointerPosition_ = e.position;
            break;
        case Kind::PointerUp:
            if (e.hasPosition) pointerPosition_ = e.position;
            if (e.button >= 0 && e.button < kPointerButtons) Release(pointer_[static_cast<std::size_t>(e.button)]);
            break;
        case Kind::KeyDown:
        case Kind::KeyUp: {
            const int i = static_cast<int>(e.key);
            if (i <= 0 || i >= static_cast<int>(KeyCode::Count)) break;
            auto& b = keys_[static_cast<std::size_t>(i)];
            if (e.kind == Kind::KeyDown)
                Press(b);
            else
                Release(b);
            break;
        }
        case Kind::Touch:
            ProcessTouch(e);
            break;
    }
}

void InputSystem::ProcessTouch(const InputEvent& e) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) {
        // Finished touches are skipped, so a finger id reused in the same frame starts a new entry
        // rather than reviving the old one.
        return t.fingerId == e.fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    if (e.phase == TouchPhase::Stationary) return;
    if (it == touches_.end()) {
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) return;  // never began
        touches_.push_back({e.fingerId, e.position, Vector2::zero(), TouchPhase::Began});
        // A finger takes over the pointer only by beginning while no finger has that role. One
        // already down is not promoted when the primary lifts.
        if (primaryFinger_ < 0) {
            primaryFinger_ = e.fingerId;
            pointerPosition_ = e.position;
            Press(pointer_[0]);
        }
        return;
    }
    Touch& t = *it;
    // Sums the moves of the frame: from x 100 to 110 and then 125 gives 10 + 15 = 25.
    t.deltaPosition = t.deltaPosition + (e.position - t.position);
    t.position = e.position;
    // A touch that began this frame keeps Began when it moves, so its start is not hidden; an end
    // does replace it.
    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled)
        t.phase = e.phase;
    else if (t.phase != TouchPhase::Began)
        t.phase = TouchPhase::Moved;
    if (t.fingerId == primaryFinger_) {
        pointerPosition_ = e.position;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Release(pointer_[0]);
            primaryFinger_ = -1;
        }
    }
}

}  // namespace engine
