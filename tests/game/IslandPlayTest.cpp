// End to end on a two-floor fixture island built from the shipped prefabs: the character is driven by
// the scripted joystick alone, from the base walk through a lift ride, digging, a ladder and back.
#include <gtest/gtest.h>


#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/JsonText.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/CameraFollow.h"
#include "game/EventManager.h"
#include "game/GameController.h"
#include "game/InventoryController.h"
#include "game/LevelSpawner.h"
#include "game/LiftController.h"
#include "game/MainTriggerMine.h"
#include "game/PlayerController.h"
#include "game/RandomizeGemsSpawn.h"
#include "game/SaveDataManager.h"
#include "support/WorldFixture.h"

namespace island_play_test {

using engine::Vector3;

class IslandPlay : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        std::ifstream in(std::string(ISLE_TESTS_DIR) + "/game/fixtures/two_floor_island.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        const auto doc = engine::ParseJson(text.str(), error);
        ASSERT_TRUE(doc) << error;
        ASSERT_NE(engine::SceneManager::LoadSceneFromDocument(*doc, "two_floor_island", 1, engine::LoadSceneMode::Single, error),
                  nullptr)
            << error;
    }
    void TearDown() override {
        engine::InputSystem::Get().SetScriptedJoystick({});
        SaveDataManager::ResetCache();
        LiftController::ClearLifts();
        WorldFixture::TearDown();
    }

    void Stick(float h, float v) { engine::InputSystem::Get().SetScriptedJoystick({true, {h, v}}); }
    void Release() { engine::InputSystem::Get().SetScriptedJoystick({}); }
    // Holds the stick until `done` holds or `seconds` pass; true if it held.
    bool HoldUntil(float h, float v, float seconds, const std::function<bool()>& done) {
        Stick(h, v);
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }
    static Vector3 At() { return PlayerController::Position(); }

    // A block of a floor ("Floor N/Ground M").
    static RandomizeGemsSpawn* Block(int floor, int cell) {
        engine::GameObject* f = engine::GameObject::Find("Floor " + std::to_string(floor));
        engine::Transform* g = f ? f->transform()->Find("Ground " + std::to_string(cell)) : nullptr;
        return g ? g->GetComponent<RandomizeGemsSpawn>() : nullptr;
    }
};

TEST_F(IslandPlay, WalkRideDigClimbAndRideBack) {
    Step(2);
    CameraFollow* camera = CameraFollow::Instance();
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(GameController::GameType(), GameType::Base);
    const Vector3 baseView = camera->ViewDirection();
    EXPECT_GT(baseView.y, 0.1f) << "the base view looks down on the island";

    // A ladder on floor 1, left of the shaft.
    auto* ladder = engine::GameObject::Create("Ladder");
    ladder->transform()->SetPosition({-1.3f, -4, 0});
    auto* trigger = ladder->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = {0.4f, 3, 1};
    trigger->center = {0, 1.5f, 0};
    // No climb in started here, so the climb goes to the lower point: on this fixture, the ledge above floor 1.
    auto* top = engine::GameObject::Create("Ladder top");
    top->transform()->SetPosition({-1.3f, -3.0f, 0});
    auto* mainTrigger = ladder->AddComponent<MainTriggerMine>();
    mainTrigger->downPoint = top->transform();
    mainTrigger->exitPoint = top->transform();

    // Free walk on the base, then into the cabin; with the stick let go it walks the character in and rides down.
    const Vector3 spawn = At();
    ASSERT_TRUE(HoldUntil(1, 0, 2, [&] { return At().x > spawn.x + 3.9f; }));
    EXPECT_NEAR(At().z, spawn.z, 0.05f);
    EXPECT_NEAR(At().y, 0, 0.05f);
    ASSERT_TRUE(HoldUntil(0, 1, 2, [] { return At().z > -0.3f; }));
    ASSERT_TRUE(HoldUntil(0, 0, 1, [] { return PlayerController::LiftMovement(); })) << "never entered the lift at " << At().x << "," << At().z;
    EXPECT_EQ(GameController::GameType(), GameType::Mine);
    ASSERT_TRUE(HoldUntil(0, 0, 6, [] { return !PlayerController::LiftMovement(); }));
    EXPECT_NEAR(At().y, -4, 0.1f);
    RunFor(0.7f);
    EXPECT_NEAR((camera->ViewDirection() - Vector3::back()).magnitude(), 0, 1e-3) << "the mine view looks along the floor";
    const Vector3 follow = At() + camera->offset + camera->ViewDirection().normalized() * camera->distance;
    EXPECT_NEAR((camera->transform()->position() - follow).magnitude(), 0, 0.1f) << "the camera follows the character";

    // Deeper ground is harder; the first block holds gems in every shard.
    RandomizeGemsSpawn* first = Block(1, 1);
    RandomizeGemsSpawn* deep = Block(2, 1);
    ASSERT_TRUE(first && deep);
    ASSERT_FALSE(first->allShards.empty());
    EXPECT_LT(first->allShards[0]->Health, deep->allShards[0]->Health);
    for (const auto& s : first->allShards) s->IndexGem = 0;
    InventoryController::Gems.SetValue({0, 0, 0});

    // Run right into the block and dig: shards break, fall and their gems reach the stores.
    const float startX = At().x;
    ASSERT_TRUE(HoldUntil(1, 0, 60, [] { return InventoryController::CountGems() >= 3; })) << "gems " << InventoryController::CountGems();
    int broken = 0;
    for (const auto& s : first->allShards) broken += s && s->isInactive;
    EXPECT_GE(broken, 3);
    EXPECT_GT(At().x, startX + 0.3f) << "the character ran to the block";
    EXPECT_NEAR(At().z, 0, 0.01f) << "the mine keeps the character on the floor's line";

    // Back past the shaft to the ladder and up it.
    ASSERT_TRUE(HoldUntil(-1, 0, 4, [] { return At().x < -1.2f; }));
    EXPECT_LT(PlayerController::Object()->transform()->localScale().x, 0) << "running left mirrors the character";
    ASSERT_TRUE(HoldUntil(0, 1, 2, [] { return PlayerController::Climb(); }));
    ASSERT_TRUE(HoldUntil(0, 1, 3, [] { return At().y > -3.1f; })) << "climbed to " << At().y;
    // At the top the climb ends and the character drops back to the floor.
    ASSERT_TRUE(HoldUntil(0, 0, 3, [] { return !PlayerController::Climb(); }));
    RunFor(1.5f);
    EXPECT_NEAR(At().y, -4, 0.1f);

    // Into the cabin and up: the game type goes back to the base and the island is saved.
    engine::PlayerPrefs::DeleteKey(SaveDataManager::kLevelKey);
    engine::PlayerPrefs::DeleteKey(SaveDataManager::kGameKey);
    ASSERT_TRUE(HoldUntil(1, 0, 3, [] { return At().x > -0.1f; }));
    ASSERT_TRUE(HoldUntil(0, 1, 2, [] { return PlayerController::LiftMovement(); }));
    ASSERT_TRUE(HoldUntil(0, 1, 6, [] { return GameController::GameType() == GameType::Base; }));
    Release();
    RunFor(1.0f);
    EXPECT_NEAR(At().y, 0, 0.1f);
    EXPECT_FALSE(PlayerController::LiftMovement());
    EXPECT_NEAR((camera->ViewDirection() - baseView).magnitude(), 0, 1e-3);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(SaveDataManager::kGameKey));
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(SaveDataManager::kLevelKey));
    EXPECT_GE(InventoryController::CountGems(), 3) << "the gems stay in the stores";
    // The base walk works again after the ride (sideways: down on the stick in the cabin rides down again).
    const Vector3 out = At();
    ASSERT_TRUE(HoldUntil(-1, 0, 1, [&] { return At().x < out.x - 1.5f; }));
    EXPECT_EQ(GameController::GameType(), GameType::Base);
    EXPECT_EQ(log.Count("fewer than two ground materials"), 0);
}

}  // namespace island_play_test
