// The first pet on the shipped island 1, played as the game starts it: the character rides down and
// digs along floor 1 into the chest there; the Orange dragon comes out, flies beside the character and
// brings a gift.
#include <gtest/gtest.h>

#include "game/GameStatics.h"
#include "content/ShippedGame.h"

#include <string>
#include <iostream>

#include "engine/core/DataFiles.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/GameController.h"
#include "game/InventoryController.h"
#include "game/LiftController.h"
#include "game/PlayerController.h"
#include "progression/ChestController.h"
#include "progression/ChestSpawner.h"
#include "game/MinerGround.h"
#include "game/GameSettings.h"
#include "progression/Pet.h"
#include "progression/PetConfig.h"
#include "progression/PetKeeper.h"
#include "progression/PetMovement.h"
#include "progression/PetShopPanel.h"
#include "progression/PetShopTutorial.h"
#include "support/WorldFixture.h"

namespace pet_run_test {

class ShippedPets : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        game_test::ResetGameStatics();
        PlayerController::SetLiftMovement(false);
        ASSERT_TRUE(shipped_game::RegisterScenes());
    }
    void TearDown() override {
        engine::InputSystem::Get().SetScriptedJoystick({});
        engine::SceneManager::ClearRegistry();
        game_test::ResetGameStatics();
        WorldFixture::TearDown();
    }
    int StartGame() { return shipped_game::StartGame([this] { Step(1); }); }
    // Steers the stick at `target` on the base each frame until `done` or `seconds` pass.
    bool WalkTowards(engine::Vector3 target, float seconds, const std::function<bool()>& done) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) break;
            engine::Vector3 to = target - PlayerController::Position();
            to.y = 0;
            const engine::Vector3 dir = to.normalized();
            engine::InputSystem::Get().SetScriptedJoystick({true, {dir.x, dir.z}});
            Step(1);
        }
        engine::InputSystem::Get().SetScriptedJoystick({});
        return done();
    }
    // Frames until `done` or `seconds` pass.
    bool WaitFor(float seconds, const std::function<bool()>& done) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) Step(1);
        return done();
    }
};

TEST_F(ShippedPets, ANewPlayerGetsTheFirstDragonFromTheChestAndItBringsGems) {
    ASSERT_EQ(StartGame(), 1);
    PetKeeper* keeper = PetKeeper::Instance();
    ASSERT_NE(keeper, nullptr);
    Pet* orange = keeper->GetPet(PetType::Orange);
    ASSERT_NE(orange, nullptr);
    EXPECT_FALSE(orange->gameObject()->activeSelf()) << "no pet flies before the chest";
    for (PetType kind : {PetType::Red, PetType::Green, PetType::Blue, PetType::DarkGreen, PetType::Purple, PetType::Unique})
        EXPECT_NE(keeper->GetPet(kind), nullptr) << "every kind is on the island";
    EXPECT_TRUE(keeper->GetPet(PetType::Unique)->IsBuy) << "the Unique dragon is owned from the start";

    ChestController* chest = engine::FindObjectOfType<ChestController>();
    ASSERT_NE(chest, nullptr) << "the island's chest stands on floor 1";
    // Into the lift, which rides down to floor 1.
    engine::Transform* lift = engine::FindObjectOfType<LiftController>()->transform();
    ASSERT_TRUE(WalkTowards(lift->position(), 10, [] { return PlayerController::LiftMovement(); }));
    ASSERT_TRUE(WaitFor(20, [] { return PlayerController::Position().y < -3.5f && !PlayerController::LiftMovement(); }))
        << "the ride reaches floor 1";
    EXPECT_EQ(GameController::GameType(), GameType::Mine);
    // Digging on to the right, past the pump's hole: the pick swinging at the shards by the chest opens it.
    engine::InputSystem::Get().SetScriptedJoystick({true, {1, 0}});
    ASSERT_TRUE(WaitFor(120, [&] { return chest->isUsedChest; })) << "the pick opens the chest";
    engine::InputSystem::Get().SetScriptedJoystick({});
    ASSERT_TRUE(WaitFor(3, [] { return InventoryController::Pet.Value(); })) << "the lid opens and the pet comes out";

    EXPECT_EQ(keeper->ActivePet(), orange);
    EXPECT_TRUE(orange->IsEquip && orange->gameObject()->activeSelf()) << "the first dragon is equipped";
    EXPECT_NE(engine::DataFiles::ReadText("Pets").value_or("").find(R"({"Pet":"Orange","IsEquip":true,"IsBuy":true})"),
              std::string::npos);
    PetMovement* flight = orange->Movement();
    ASSERT_TRUE(WaitFor(4, [&] { return flight->IsActiveMovement && !flight->IsStartSpawnMovement; }));
    Step(60);
    EXPECT_LT(engine::Vector3::Distance(orange->transform()->position(), PlayerController::Position()), 2.5f)
        << "it flies beside the character";

    // The shop's mask points at the shop; a tap opens it, and the pet holds still while it is open.
    PetShopTutorial* mask = PetShopTutorial::Instance();
    ASSERT_NE(mask, nullptr);
    ASSERT_TRUE(mask->gameObject()->activeSelf());
    mask->GetComponent<engine::Button>()->Press();
    PetShopPanel* shop = PetShopPanel::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsOpenPanel);
    EXPECT_TRUE(flight->IsStopPet);
    engine::Transform* close = shop->transform()->Find("PetShopPanel/Background/Close");
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(shop->IsOpenPanel);
    EXPECT_FALSE(flight->IsStopPet);
    EXPECT_TRUE(shop->PetShopBtn()->gameObject()->activeSelf()) << "the shop's button stays";

    // The dragon flies off, comes back and its gems reach the store.
    const int before = InventoryController::Gems.Value()[orange->Config()->IndexGem()];
    const float wait = orange->Config()->TimingBuff() + 12;
    EXPECT_TRUE(WaitFor(wait, [&] { return flight->IsMovementFromBuff; })) << "the gift flight starts";
    EXPECT_TRUE(WaitFor(wait, [&] { return InventoryController::Gems.Value()[orange->Config()->IndexGem()] > before; }))
        << "a gem of the dragon's kind arrives";
    EXPECT_EQ(log.Errors(), 0) << (log.errors.empty() ? "" : log.errors.front());
}

}  // namespace pet_run_test
