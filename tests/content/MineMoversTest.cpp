// The ways between the base and floor 1 besides the shaft lift, on the shipped islands, played through
// the joystick: the staircase (islands 3 to 6) and the cabin lift (islands 7 to 10); the lamp comes on
// for the ride down the shaft.
#include <gtest/gtest.h>

#include "content/ShippedGame.h"
#include "engine/math/Random.h"
#include "game/CameraTriggers.h"
#include "game/MineLiftController.h"
#include "game/StairController.h"

namespace mine_movers_test {

using engine::Vector3;

class MineMovers : public testing_support::ShippedGame {
protected:
    // A fresh island, straight from its scene (island 1 through the loader as the game starts).
    void StartIsland(int index) {
        engine::Random::InitState(1);
        if (index == 1) {
            ASSERT_EQ(StartGame(), 1);
        } else {
            std::string error;
            ASSERT_NE(engine::SceneManager::LoadSceneNow(index, engine::LoadSceneMode::Single, error), nullptr) << error;
        }
        RunFor(1.0f);
        ASSERT_EQ(GameController::GameType(), GameType::Base);
    }

    template <typename T>
    static T* Find() {
        return engine::FindObjectOfType<T>();
    }
    static Vector3 Child(engine::Component* of, const std::string& path) {
        engine::Transform* t = of->transform()->Find(path);
        return t ? t->position() : Vector3{};
    }
    // North of the shaft, then west: clear of the shops, the pads and the lift.
    ::testing::AssertionResult WalkWestAt(float z, float x, const std::string& what) {
        if (auto r = WalkTo({-4, 0, z}, "the way west"); !r) return r;
        return WalkTo({x, 0, z}, what, 0.2f);
    }
};

// Island 3's staircase: its head on the base rides down to floor 1 in the mine view, its foot back up,
// and walking off the head returns the base view.
TEST_F(MineMovers, TheStaircaseRidesDownToFloorOneAndBackUp) {
    StartIsland(3);
    auto* stairs = Find<StairController>();
    ASSERT_NE(stairs, nullptr);
    // Along the floor's line onto the head: the mine view starts at its edge, the ride at the head.
    ASSERT_TRUE(WalkWestAt(0, Child(stairs, "Head").x + 3.5f, "east of the staircase"));
    ASSERT_TRUE(RunUntil([&] {
        Push(-1, 0);
        return stairs->IsRiding();
    }, 5)) << "the staircase's head never took the character: " << Where();
    LetGo();
    ASSERT_TRUE(RunUntil([&] { return !stairs->IsRiding() && At().y < -3.8f; }, 15))
        << "the staircase never carried the character down: " << Where();
    EXPECT_EQ(GameController::GameType(), GameType::Mine);
    RunFor(0.5f);
    EXPECT_NEAR(At().z, 0, 0.1f) << "the character left the floor's line";
    ASSERT_TRUE(WalkAlongFloor(Child(stairs, "Foot").x, "the staircase's foot"));
    ASSERT_TRUE(RunUntil([&] { return !stairs->IsRiding() && At().y > -0.3f; }, 15))
        << "the staircase never carried the character up: " << Where();
    ASSERT_TRUE(WalkAlongFloor(At().x + 2, "off the staircase's head"));
    EXPECT_EQ(GameController::GameType(), GameType::Base);
    EXPECT_EQ(log.errors.size(), 0u) << (log.errors.empty() ? "" : log.errors.front());
}

// Island 7's cabin lift: in the cabin on the base a push down rides to floor 1, a push up rides back.
TEST_F(MineMovers, TheCabinLiftRidesBetweenTheBaseAndFloorOne) {
    StartIsland(7);
    auto* cabin = Find<MineLiftController>();
    ASSERT_NE(cabin, nullptr);
    ASSERT_TRUE(WalkWestAt(0, cabin->cabin->position().x, "the cabin"));
    ASSERT_TRUE(RideTo(-4, -1, "down in the cabin"));
    EXPECT_EQ(GameController::GameType(), GameType::Mine);
    ASSERT_TRUE(RideTo(0, 1, "up in the cabin"));
    EXPECT_EQ(GameController::GameType(), GameType::Base);
    EXPECT_EQ(log.errors.size(), 0u) << (log.errors.empty() ? "" : log.errors.front());
}

// The lamp on the character's head lights for the ride down the shaft.
TEST_F(MineMovers, TheLampLightsInTheMine) {
    StartIsland(1);
    auto* lamp = Find<FlashLight>();
    ASSERT_NE(lamp, nullptr);
    ASSERT_FALSE(lamp->_light->activeSelf());
    ASSERT_TRUE(WalkTo(Lift(), "the lift"));
    ASSERT_TRUE(RideEnds("down to floor 1"));
    EXPECT_TRUE(lamp->_light->activeSelf());
    EXPECT_TRUE(lamp->_flashEffect->activeSelf());
}

}  // namespace mine_movers_test
