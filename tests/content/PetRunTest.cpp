// The first pet on the shipped island 1, played as the game starts it: the character rides down and
// digs along floor 1 into the chest there; the Orange dragon comes out, flies beside the character and
// brings a gift, and the shop's mask opens the pet shop.
#include <gtest/gtest.h>

#include "content/ShippedGame.h"

#include <string>

#include "engine/core/DataFiles.h"
#include "game/InventoryController.h"
#include "progression/ChestController.h"
#include "progression/Pet.h"
#include "progression/PetConfig.h"
#include "progression/PetKeeper.h"
#include "progression/PetMovement.h"
#include "progression/PetShopPanel.h"
#include "progression/PetShopTutorial.h"

namespace pet_run_test {

using ShippedPets = testing_support::ShippedGame;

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
    // Into the lift, which rides down to floor 1, then digging on to the right past the pump's hole:
    // the pick swinging at the shards by the chest opens it.
    ASSERT_TRUE(WalkTo(Lift(), "the lift"));
    ASSERT_TRUE(RideEnds("down"));
    ASSERT_EQ(GameController::GameType(), GameType::Mine);
    ASSERT_TRUE(RunUntil([&] {
        Push(1, 0);
        return chest->isUsedChest;
    }, 120)) << "the pick never opened the chest: " << Where();
    LetGo();
    ASSERT_TRUE(RunUntil([] { return InventoryController::Pet.Value(); }, 3)) << "the lid opens and the pet comes out";

    EXPECT_EQ(keeper->ActivePet(), orange);
    EXPECT_TRUE(orange->IsEquip && orange->gameObject()->activeSelf()) << "the first dragon is equipped";
    EXPECT_NE(engine::DataFiles::ReadText("Pets").value_or("").find(R"({"Pet":"Orange","IsEquip":true,"IsBuy":true})"),
              std::string::npos);
    PetMovement* flight = orange->Movement();
    ASSERT_TRUE(RunUntil([&] { return flight->IsActiveMovement && !flight->IsStartSpawnMovement; }, 4));
    Step(60);
    EXPECT_LT(engine::Vector3::Distance(orange->transform()->position(), At()), 2.5f) << "it flies beside the character";

    // The shop's mask points at the shop; a tap opens it, and the pet holds still while it is open.
    ASSERT_NE(PetShopTutorial::Instance(), nullptr);
    ASSERT_TRUE(Tap(UiButton("Panels/GamePanel/PetShopTutorial"), "the pet shop's mask"));
    PetShopPanel* shop = PetShopPanel::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsOpenPanel);
    EXPECT_TRUE(flight->IsStopPet);
    ASSERT_TRUE(Tap(UiButton("Panels/PetShop/PetShopPanel/Background/Close"), "the pet shop's close button"));
    EXPECT_FALSE(shop->IsOpenPanel);
    EXPECT_FALSE(flight->IsStopPet);
    EXPECT_TRUE(shop->PetShopBtn()->gameObject()->activeSelf()) << "the shop's button stays";

    // The dragon flies off, comes back and its gems reach the store.
    const int kind = orange->Config()->IndexGem();
    const int before = InventoryController::Gems.Value()[kind];
    const float wait = orange->Config()->TimingBuff() + 12;
    EXPECT_TRUE(RunUntil([&] { return flight->IsMovementFromBuff; }, wait)) << "the gift flight starts";
    EXPECT_TRUE(RunUntil([&] { return InventoryController::Gems.Value()[kind] > before; }, wait))
        << "a gem of the dragon's kind arrives";
    EXPECT_EQ(log.Errors(), 0) << (log.errors.empty() ? "" : log.errors.front());
}

}  // namespace pet_run_test
