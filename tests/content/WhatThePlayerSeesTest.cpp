// What the shipped island 1 draws, read from the draw lists the window submits (built headless): the
// character in the follow camera's view on the base, and the pump's buy panel, which follows the pump
// on the screen, drawn whole on the overlay.
#include <gtest/gtest.h>

#include "content/ShippedGame.h"
#include "economy/OilPumpTrigger.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/math/Random.h"

namespace what_the_player_sees_test {

using engine::Vector3;

// Adds a seeded start, a lookup under the UI root and an on-screen check to the shipped-game
// fixture. The tests build their draw lists after the game has run, so a list describes that
// moment.
class WhatThePlayerSees : public testing_support::ShippedGame {
protected:
    // Returns void because the test library's fatal assertions can only be used in functions that
    // do.
    void StartIslandOne() {
        // Seeded before the game starts, so random values drawn during start-up repeat from run to
        // run.
        engine::Random::InitState(1);
        ASSERT_EQ(StartGame(), 1);
        RunFor(1.0f);
    }
    static engine::Transform* Ui(const std::string& path) {
        engine::GameObject* ui = engine::GameObject::Find("UI");
        return ui ? ui->transform()->Find(path) : nullptr;
    }
    // Every vertex of the graphic's items on the screen, on the overlay's plane (which has no depth).
    static ::testing::AssertionResult OnScreen(const engine::UiDrawList& list, const engine::Graphic* graphic) {
        // Counted so that a graphic with no triangles in the list fails as not drawn; without the
        // count the loop would meet no bad corner and pass.
        int vertices = 0;
        for (const auto& item : list.items()) {
            if (item.source != graphic) continue;
            for (const auto& v : item.triangles) {
                ++vertices;
                const Vector3 p = v.position;
                // The edges themselves are allowed: x equal to the width passes, while x just
                // beyond it fails, as does a depth other than zero.
                if (p.z != 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(engine::Screen::width()) ||
                    p.y > static_cast<float>(engine::Screen::height()))
                    return ::testing::AssertionFailure() << "a corner at (" << p.x << ", " << p.y << ", " << p.z << ")";
            }
        }
        if (vertices == 0) return ::testing::AssertionFailure() << "not drawn";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(WhatThePlayerSees, TheFollowCameraShowsTheCharacterOnTheBase) {
    StartIslandOne();
    ASSERT_NE(engine::Camera::main(), nullptr);
    const engine::DrawList list = engine::DrawList::Build(*engine::Camera::main());
    int drawn = 0, parts = 0;
    for (engine::Renderer* r : PlayerController::Instance()->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
        // Parts are counted apart from drawn ones, so a character without renderers is told from
        // one the camera does not draw; a single drawn part is enough to pass.
        ++parts;
        drawn += list.Draws(*r);
    }
    ASSERT_GT(parts, 0);
    EXPECT_GT(drawn, 0) << "none of the character's " << parts << " parts is in the camera's list";
    EXPECT_FALSE(list.opaque().empty());
    EXPECT_GT(list.light().color.r + list.light().color.g + list.light().color.b, 0.0f) << "the island's sun";
}

TEST_F(WhatThePlayerSees, ThePumpPanelDrawsItsBackingAndButtonsOverThePump) {
    StartIslandOne();
    // The steps depend on each other: the pump is on floor 1, so the ride must end before the walk
    // along that floor.
    ASSERT_TRUE(WalkTo(Lift(), "the lift"));
    ASSERT_TRUE(RideEnds("down to floor 1"));
    OilPumpTrigger* first = nullptr;
    for (auto* pump : engine::FindObjectsOfType<OilPumpTrigger>())
        if (pump->floorNumber == 1 && pump->HoleIndex == 0) first = pump;
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(WalkAlongFloor(first->transform()->position().x, "the first pump"));
    RunFor(0.5f);
    engine::Transform* panel = Ui("Panels/PumpPanel");
    ASSERT_TRUE(panel && panel->gameObject()->activeInHierarchy()) << "the pump did not show its panel: " << Where();

    const engine::UiDrawList list = engine::UiDrawList::Build();
    EXPECT_TRUE(OnScreen(list, panel->GetComponent<engine::Image>())) << "the panel's backing";
    EXPECT_TRUE(OnScreen(list, panel->Find("Background/Buy")->GetComponent<engine::Image>())) << "the buy button";
    EXPECT_TRUE(OnScreen(list, panel->Find("Background/Reward")->GetComponent<engine::Image>())) << "the x2 button";
    // The caption is only checked to be in the list; its corners are not measured.
    EXPECT_TRUE(list.Draws(*panel->Find("Background/Buy/Caption")->GetComponent<engine::Text>()));
}

}  // namespace what_the_player_sees_test
