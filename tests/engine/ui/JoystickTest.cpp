#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using engine::Vector2;

// A full-screen touch area with a 200-unit background (radius 100) and a handle.
class JoystickTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* area = ImageAt("area", canvasObject, {1000, 500});
        joystick = area->gameObject()->AddComponent<engine::Joystick>();
        joystick->background = Rect("background", area->gameObject(), {200, 200});
        joystick->handle = Rect("handle", joystick->background->gameObject(), {50, 50});
    }
    void ExpectAxes(float h, float v) {
        EXPECT_NEAR(joystick->Horizontal(), h, 1e-4f);
        EXPECT_NEAR(joystick->Vertical(), v, 1e-4f);
    }
    engine::Joystick* joystick = nullptr;
};

TEST_F(JoystickTest, AxesFollowTheDragFromThePressPoint) {
    struct Case {
        Vector2 to;
        float h, v;
    } cases[] = {
        {{550, 250}, 0.5f, 0},            // half the radius
        {{450, 300}, -0.5f, 0.5f},        // up-left, inside
        {{1000, 250}, 1, 0},              // far past the edge: clamped to 1
        {{300, 250}, -1, 0},              // past the edge the other way
        {{400, 150}, -0.70710678f, -0.70710678f},  // diagonal past the edge keeps its direction
        {{500, 250}, 0, 0},               // back at the press point
    };
    Down(500, 250);
    ExpectAxes(0, 0);
    for (const auto& c : cases) {
        Move(c.to.x, c.to.y);
        ExpectAxes(c.h, c.v);
        // The handle sits at the axes times the background radius.
        EXPECT_NEAR(joystick->handle->anchoredPosition.x, c.h * 100, 1e-2f);
        EXPECT_NEAR(joystick->handle->anchoredPosition.y, c.v * 100, 1e-2f);
    }
    Move(800, 250);
    Up(800, 250);
    ExpectAxes(0, 0);
    EXPECT_EQ(joystick->handle->anchoredPosition, Vector2(0, 0));
}

TEST_F(JoystickTest, PressPointAnywhereIsTheCentre) {
    Down(100, 100);
    Move(120, 140);
    ExpectAxes(0.2f, 0.4f);
}

TEST_F(JoystickTest, DeadZoneHandleRangeAndAxisOptions) {
    joystick->deadZone = 0.2f;
    joystick->handleRange = 0.5f;
    Down(500, 250);
    Move(515, 250);
    ExpectAxes(0, 0);
    Move(530, 250);
    ExpectAxes(0.3f, 0);
    EXPECT_NEAR(joystick->handle->anchoredPosition.x, 15, 1e-3f);
    Up(530, 250);

    joystick->axisOptions = engine::Joystick::AxisOptions::Vertical;
    Down(500, 250);
    Move(600, 300);
    ExpectAxes(0, 0.5f);
}

TEST_F(JoystickTest, ForceReleaseZeroesUntilTheNextPress) {
    Down(500, 250);
    Move(600, 250);
    ExpectAxes(1, 0);
    joystick->ForceRelease();
    ExpectAxes(0, 0);
    Move(450, 250);  // same press: ignored
    ExpectAxes(0, 0);
    Up(450, 250);
    Down(500, 250);
    Move(450, 250);
    ExpectAxes(-0.5f, 0);
    // Disabling the joystick releases it too.
    joystick->SetEnabled(false);
    ExpectAxes(0, 0);
}

TEST_F(JoystickTest, RadiusIsMeasuredOnScreenUnderCanvasScaling) {
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {2000, 1000};  // canvas scale 0.5: the radius is 50 pixels
    Down(500, 250);
    Move(525, 250);
    ExpectAxes(0.5f, 0);
    Move(550, 250);
    ExpectAxes(1, 0);
}

TEST_F(JoystickTest, NoPressWhenTheAreaLetsRaysThrough) {
    joystick->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    Down(500, 250);
    Move(600, 250);
    ExpectAxes(0, 0);
    EXPECT_FALSE(joystick->isPressed());
}


TEST_F(JoystickTest, ScriptedJoystickDrivesTheAxesWhileActive) {
    auto& input = engine::InputSystem::Get();
    input.SetScriptedJoystick({true, {0.3f, -1.5f}});
    ExpectAxes(0.3f, -1.0f);
    Step();
    EXPECT_NEAR(joystick->handle->anchoredPosition.x, 30, 1e-3f);
    // A touch drag is overridden while the script holds the stick...
    Down(500, 250);
    Move(450, 250);
    ExpectAxes(0.3f, -1.0f);
    // ...and shows again once the script lets go.
    input.SetScriptedJoystick({false, {}});
    ExpectAxes(-0.5f, 0);
    Up(450, 250);
    ExpectAxes(0, 0);
}

TEST_F(JoystickTest, PlatformPointerDrivesTheJoystick) {
    auto& input = engine::InputSystem::Get();
    input.Queue(engine::InputEvent::PointerDown({500, 250}));
    Step();
    input.Queue(engine::InputEvent::PointerMove({500, 300}));
    Step();
    ExpectAxes(0, 0.5f);
    EXPECT_TRUE(events->IsPointerOverGameObject());
    input.Queue(engine::InputEvent::PointerUp({500, 300}));
    Step();
    ExpectAxes(0, 0);
}

}  // namespace
