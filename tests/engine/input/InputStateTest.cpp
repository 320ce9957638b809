/*
 * Feeds the input system queued events and checks what the static Input queries report frame by
 * frame. A test queues pointer, key or touch events, calls Step() to run a frame through the
 * world, and only then reads buttons, axes and touches. Down and up flags last for a single frame,
 * while held state stays until a release arrives. The screen test at the end needs no world and
 * works on the static Screen settings alone.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "support/WorldFixture.h"

namespace {

using engine::Input;
using engine::InputEvent;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

class InputStateTest : public testing_support::WorldFixture {
protected:
    void Queue(const InputEvent& e) { engine::InputSystem::Get().Queue(e); }
};

TEST_F(InputStateTest, PointerDownAndUpLastOneFrame) {
    EXPECT_FALSE(Input::GetMouseButton(0));  // no input system yet
    Queue(InputEvent::PointerDown({100, 200}));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(100, 200, 0));
    // A frame without events ends the down flag but keeps the button held.
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Queue(InputEvent::PointerMove({110, 190}));
    // Move and up land in the same frame, and the position read afterwards is that of the last
    // event, (120, 180).
    Queue(InputEvent::PointerUp({120, 180}));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(120, 180, 0));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    // A tap within one frame is seen as both down and up, never held.
    Queue(InputEvent::PointerDown({1, 1}));
    Queue(InputEvent::PointerUp({1, 1}));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(7));  // unknown buttons read released
}

TEST_F(InputStateTest, KeysAndAxes) {
    Queue(InputEvent::KeyDown(KeyCode::Space));
    Queue(InputEvent::KeyDown(KeyCode::D));
    Queue(InputEvent::KeyDown(KeyCode::UpArrow));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // The axis reads the full 1 in the very frame of the press, with no ramp towards it.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
    Queue(InputEvent::KeyDown(KeyCode::Space));  // repeat while held: not a new press
    // D is still held, so its +1 and the -1 of LeftArrow cancel out. Once D is released below,
    // only the -1 is left.
    Queue(InputEvent::KeyDown(KeyCode::LeftArrow));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);  // both sides held
    Queue(InputEvent::KeyUp(KeyCode::Space));
    Queue(InputEvent::KeyUp(KeyCode::D));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    // Both reads give 0, but the message is logged once and not per call, as the count below
    // shows.
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(log.Count("unknown axis"), 1);
}

TEST_F(InputStateTest, TouchPhasesAndPrimaryPointer) {
    Queue(InputEvent::TouchEvent(3, TouchPhase::Began, {10, 10}));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // the first finger drives the pointer
    Queue(InputEvent::TouchEvent(4, TouchPhase::Began, {50, 50}));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // Finger 3 sent nothing this frame, so its phase went from Began to Stationary without an
    // event.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Queue(InputEvent::TouchEvent(3, TouchPhase::Moved, {15, 12}));
    Queue(InputEvent::TouchEvent(3, TouchPhase::Moved, {20, 14}));
    Queue(InputEvent::TouchEvent(4, TouchPhase::Ended, {50, 50}));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Moves within a frame add up: from last frame's (10, 10) to (20, 14) is (10, 4), not the (5,
    // 2) of the last event alone.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 4));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButton(0));  // the second finger does not release the pointer
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(20, 14, 0));
    Queue(InputEvent::TouchEvent(3, TouchPhase::Ended, {20, 14}));
    Step();
    // A touch is still listed in the frame it ends, so finger 3 counts here and is gone after the
    // next Step. Finger 4 ended a frame earlier and has already left the list.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range: a default touch, logged
    EXPECT_TRUE(log.Contains("out of range"));
}

TEST(ScreenTest, NeverZero) {
    engine::Screen::Reset();
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 2340);
    EXPECT_EQ(engine::Screen::dpi(), 440.0f);
    // The zeros are not taken over: width still reads 1080 and dpi 440, so dividing by them stays
    // defined.
    engine::Screen::SetSize(0, 600);
    engine::Screen::SetDpi(0.0f);
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::dpi(), 440.0f);
    engine::Screen::SetSize(800, 600);
    EXPECT_EQ(engine::Screen::height(), 600);
    // Screen is static, so without this a later test in the same process could start with 800 x
    // 600.
    engine::Screen::Reset();
}

}  // namespace
