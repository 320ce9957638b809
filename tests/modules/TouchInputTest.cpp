// The touch modules read through scripted pointer input: drag and swipe reporters, world touch,
// sphere joystick and the finger-drag rotator.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "modules/DragInputController.h"
#include "modules/JoystickSphereTriggers.h"
#include "modules/RotateByInput.h"
#include "modules/SwypeInputController.h"
#include "modules/WorldTouchInputController.h"
#include "support/WorldFixture.h"

namespace modules_test {

using engine::InputEvent;
using engine::Vector2;
using engine::Vector3;
using namespace Addons::Modules::InputControllers;

// Each helper queues one pointer event and then runs a frame, so a press, a move and a release are
// seen in separate frames. The settings and counters are members because the reporter keeps a
// pointer to the settings and its listeners capture this.
class TouchInputTest : public testing_support::WorldFixture {
protected:
    // Distances are built as multiples of this value, so the expected travel is in inches and does
    // not depend on the screen density.
    float Dpi() const { return engine::Screen::dpi(); }
    void Down(Vector2 p) {
        engine::InputSystem::Get().Queue(InputEvent::PointerDown(p));
        Step();
    }
    void Move(Vector2 p) {
        engine::InputSystem::Get().Queue(InputEvent::PointerMove(p));
        Step();
    }
    void Up(Vector2 p) {
        engine::InputSystem::Get().Queue(InputEvent::PointerUp(p));
        Step();
    }
    // The settings pointer is set before the first frame runs. Travels are kept as a list, so a
    // test can check how many reports came as well as how long each one was.
    DragInput::DragInputController* Drag() {
        auto* drag = Make("Drag")->AddComponent<DragInput::DragInputController>();
        drag->settings = &dragSettings;
        drag->DragStarted.AddListener([this] { ++started; });
        drag->DragOccured.AddListener([this](Vector2 t) { travels.push_back(t); });
        drag->DragEnded.AddListener([this] { ++ended; });
        return drag;
    }
    DragInput::DragInputSettings dragSettings;
    int started = 0, ended = 0;
    std::vector<Vector2> travels;
};

TEST_F(TouchInputTest, SmallMovesAddUpUntilTheyPassTheThreshold) {
    Drag();
    Vector2 p{500, 500};
    Down(p);
    for (int i = 0; i < 9; ++i) {
        p.x += 0.004f * Dpi();
        Move(p);
    }
    // About every third frame, each report the summed travel.
    ASSERT_EQ(travels.size(), 3u);
    for (const Vector2& t : travels) EXPECT_NEAR(t.x, 0.012f, 1e-4f);
    Up(p);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
}

// A press and a release give a start and an end even without travel, so listeners cannot take a
// start as proof that a travel report will follow.
TEST_F(TouchInputTest, HoldingStillStartsAndEndsOnly) {
    Drag();
    Down({300, 300});
    Step(10);
    Up({300, 300});
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(travels.empty());
    EXPECT_EQ(ended, 1);
}

// A finger already down when the reporter starts counts from where it is first seen, not from the corner.
TEST_F(TouchInputTest, FingerDownBeforeTheModuleStartsReportsNoJump) {
    // The press is used up before the reporter exists, so the reporter meets a finger that is
    // already held and gets no press event. Counting from the corner would make its first report
    // 900 pixels long.
    Down({900, 900});
    Drag();
    Move({900, 901});
    Step();
    EXPECT_TRUE(travels.empty());
    // One inch to the right of where the finger was first seen, so the report has to be 1 and not
    // the whole distance from the screen edge.
    Move({900 + Dpi(), 901});
    ASSERT_EQ(travels.size(), 1u);
    EXPECT_NEAR(travels[0].x, 1, 1e-4f);
}

// Angles run clockwise from up, which is why x takes the sine and y the cosine. 45 and 135 degrees
// lie on the border between two directions and are expected to go to the vertical one; -80 goes
// left and 95 goes right.
TEST_F(TouchInputTest, SwipesSnapToTheNearestOfFourDirections) {
    SwypeInput::SwypeInputSettings settings;
    settings.inchesThresholdToInvokeEvent = 0.5f;
    auto* swipe = Make("Swipe")->AddComponent<SwypeInput::SwypeInputController>();
    swipe->settings = &settings;
    std::vector<Vector2> got;
    swipe->SwypeOccured.AddListener([&](Vector2 d) { got.push_back(d); });
    struct Case {
        float degreesFromUp;
        Vector2 direction;
    };
    for (const Case& c : {Case{10, {0, 1}}, Case{45, {0, 1}}, Case{135, {0, -1}}, Case{-80, {-1, 0}}, Case{95, {1, 0}}}) {
        got.clear();
        const Vector2 start{540, 1000};
        const float a = c.degreesFromUp * engine::Mathf::Deg2Rad;
        Down(start);
        // One inch is twice the 0.5 inch threshold, so this single move is enough to fire. The
        // release back at the start must not add a second, opposite swipe.
        Move(start + Vector2{std::sin(a), std::cos(a)} * Dpi());
        Up(start);
        ASSERT_EQ(got.size(), 1u) << c.degreesFromUp;
        EXPECT_EQ(got[0], c.direction) << c.degreesFromUp;
    }
}

// The finger stays down from the first press to the end, and every change is followed by a frame.
// The point therefore has to be worked out again while the finger is held, not just at the press.
TEST_F(TouchInputTest, WorldTouchNeedsACameraAndAPlaneAhead) {
    auto* touch = Make("Touch")->AddComponent<WorldTouchInput::WorldTouchInputController>();
    Down({540, 1170});
    EXPECT_FALSE(touch->currentWorldTouchPos) << "no camera: no point";
    auto* cam = Make("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    Step();
    ASSERT_TRUE(touch->currentWorldTouchPos);
    EXPECT_NEAR(touch->currentWorldTouchPos->z, 0, 1e-3f);
    EXPECT_NEAR(touch->currentWorldTouchPos->x, 0, 1e-2f);
    // A plane behind the camera is not hit.
    touch->playzonePlane = engine::Plane({0, 0, 1}, 20.0f);
    Step();
    EXPECT_FALSE(touch->currentWorldTouchPos);
    Up({540, 1170});
    EXPECT_FALSE(touch->currentWorldTouchPos);
}

TEST_F(TouchInputTest, SphereJoystickClampsAndResetsOnDragEnd) {
    using namespace Addons::Modules::JoystickSphereTriggers;
    JoystickSphereTriggersSettings settings;
    auto* drag = Drag();
    auto* go = Make("Joystick");
    go->AddComponent<engine::SphereCollider>();
    auto* innerObject = Make("Inner");
    innerObject->transform()->SetParent(go->transform(), false);
    auto* inner = innerObject->AddComponent<engine::SphereCollider>();
    inner->radius = 0.25f;
    // The joystick is added while its object is inactive, so the settings, the reporter and the
    // inner sphere are in place when activation starts it. The radius check right after activation
    // depends on this order.
    go->SetActive(false);
    auto* joystick = go->AddComponent<JoystickSphereTriggers>();
    joystick->settings = &settings;
    joystick->dragInputController = drag;
    joystick->movingInnerSphere = inner;
    go->SetActive(true);
    EXPECT_EQ(inner->radius, 1) << "radius from the settings";
    Down({100, 500});
    Move({100 + 5 * Dpi(), 500});
    // A drag of 5 inches moves the sphere no further than 3, but the shift value keeps the full
    // travel: 5 / 3, about 1.67. Callers must therefore expect values above 1.
    EXPECT_EQ(innerObject->transform()->localPosition(), (Vector3{3, 0, 0}));
    EXPECT_NEAR(joystick->InnerSphereShiftPercent(), 5.0f / 3.0f, 1e-4f);
    Up({100 + 5 * Dpi(), 500});
    EXPECT_EQ(innerObject->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(joystick->InnerSphereShiftPercent(), 0);
    // A joystick destroyed before its drag reporter is no longer called.
    engine::Object::DestroyImmediate(go);
    // There is no value to check here: a listener left behind would run on the destroyed joystick
    // during these three frames.
    Down({100, 500});
    Move({100 + 5 * Dpi(), 500});
    Up({100, 500});
}

class RotatorTest : public TouchInputTest {
protected:
    // The limits are taken from the target's angles when the rotator starts, so turn the target
    // and fill the settings before calling this. The object is inactive while it is wired, and the
    // frame at the end lets it start.
    Addons::Modules::RotateByInput::RotateByInput* Rotator(engine::GameObject* target) {
        auto* go = Make("Rotator");
        go->SetActive(false);
        auto* r = go->AddComponent<Addons::Modules::RotateByInput::RotateByInput>();
        r->settings = &settings;
        r->targetTransform = target->transform();
        go->SetActive(true);
        Step();
        return r;
    }
    Modules::RotateByInput::RotateByInputSettings settings;
};

// Around a start angle of 10 with a limit of 30, the bounds are 10 - 30 = -20, stored as 340, and
// 10 + 30 = 40. The allowed arc runs from 340 through 0 to 40, so the minimum is numerically
// larger than the maximum and a plain clamp would fail.
TEST_F(RotatorTest, BoundsWrapThroughZeroAndTheNearerBoundWins) {
    settings.limitMaxYRotation = true;
    settings.yRotationMaxAbsValue = 30;
    auto* target = Make("Target");
    target->transform()->SetEulerAngles({0, 10, 0});
    auto* rotator = Rotator(target);
    EXPECT_NEAR(rotator->minRotationY, 340, 1e-3f);
    EXPECT_NEAR(rotator->maxRotationY, 40, 1e-3f);
    // 300 is 40 degrees from 340 and 100 from 40. 200 is closer to a tie, 140 against 160, and
    // still goes to 340.
    for (float towards : {300.0f, 200.0f}) {
        rotator->SetRotation({0, towards, 0});
        EXPECT_NEAR(target->transform()->eulerAngles().y, 340, 1e-2f) << towards;
    }
    rotator->SetRotation({0, 60, 0});
    EXPECT_NEAR(target->transform()->eulerAngles().y, 40, 1e-2f);
    rotator->SetRotation({0, 20, 0});
    EXPECT_NEAR(target->transform()->eulerAngles().y, 20, 1e-2f);
}

// A limit of half a turn or more leaves the axis free rather than a narrow arc.
TEST_F(RotatorTest, WideLimitsLeaveTheAxisFree) {
    // Wrapped bounds would be 10 - 200 = 170 and 10 + 200 = 210, an arc of just 40 degrees that
    // would stop the turn to 100.
    settings.limitMaxYRotation = true;
    settings.yRotationMaxAbsValue = 200;
    auto* target = Make("Target");
    target->transform()->SetEulerAngles({0, 10, 0});
    auto* rotator = Rotator(target);
    rotator->SetRotation({0, 100, 0});
    EXPECT_NEAR(target->transform()->eulerAngles().y, 100, 1e-2f);
}

// A third of an inch at 90 degrees per inch gives 30 degrees.
TEST_F(RotatorTest, DragTurnsByDegreesPerInch) {
    settings.degreesPerFingerHorizontalInch = 90;
    auto* target = Make("Target");
    Rotator(target);
    Down({200, 200});
    Move({200 + Dpi() / 3, 200});
    EXPECT_NEAR(target->transform()->eulerAngles().y, 30, 0.05f);
    Up({200 + Dpi() / 3, 200});
    Down({600, 600});  // a new touch does not jump from the last one
    EXPECT_NEAR(target->transform()->eulerAngles().y, 30, 0.05f);
}

// With a rigid body, presses and releases seen in frames without a physics step are not lost.
TEST_F(RotatorTest, BodyTargetKeepsPressesBetweenPhysicsSteps) {
    settings.rotateRBInsteadOfTransform = true;
    settings.degreesPerFingerHorizontalInch = 90;
    auto* target = Make("Body");
    target->AddComponent<engine::Rigidbody>()->useGravity = false;
    Rotator(target);
    // Events are queued directly here because Down, Move and Up run a frame of the default length.
    // Press, move and release together take three frames of 0.004 s, or 0.012 s.
    auto& input = engine::InputSystem::Get();
    input.Queue(InputEvent::PointerDown({200, 200}));
    Step(1, 0.004f);
    input.Queue(InputEvent::PointerMove({200 + Dpi() / 3, 200}));
    Step(1, 0.004f);
    input.Queue(InputEvent::PointerUp({200 + Dpi() / 3, 200}));
    Step(1, 0.004f);
    Step(6, 0.004f);
    // A new touch far away: starts from itself.
    input.Queue(InputEvent::PointerDown({800, 800}));
    // The new touch is several hundred pixels from the last one. If the old position were still
    // held as the drag's start, the body would turn by that distance.
    Step(1, 0.004f);
    Step(6, 0.004f);
    EXPECT_NEAR(target->transform()->eulerAngles().y, 0, 0.05f) << "no drag was ever seen by a physics step";
}

}  // namespace modules_test
