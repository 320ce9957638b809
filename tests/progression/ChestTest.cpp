/*
 * Checks chests from their placement on a level to the reward they pay, along with boxes, stuck
 * pickups, trolleys and money chests. A spawner puts copies of templates on its points; a hit by
 * the pick or the character marks the object as used; the reward is chosen from what the player
 * already owns and then flies to the character and reaches the inventory. The inventory stores are
 * shared by all of this, so each case first sets what is owned. Objects are wired while inactive
 * and activated afterwards, and results are read after enough time for the animations.
 */
#include <gtest/gtest.h>

#include "economy/OilPumpTrigger.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameCoreFixture.h"
#include "game/GroundCluster.h"
#include "game/InventoryController.h"
#include "game/LevelController.h"
#include "game/LevelLoader.h"
#include "game/MinerGround.h"
#include "game/RandomizeGemsSpawn.h"
#include "game/TeleportStone.h"
#include "progression/BoosterObjects.h"
#include "progression/ChestController.h"
#include "progression/ChestMoney.h"
#include "progression/ChestRigidbodyController.h"
#include "progression/ChestSpawner.h"
#include "progression/DoubleGemBonusItem.h"
#include "progression/PowerBonusItem.h"
#include "progression/TackedUpObject.h"
#include "progression/TrolleysItem.h"
#include "shell/DataForAnalytics.h"

namespace progression_test {

// Two chest templates (each giving a plain pickup), the special prize templates and the character.
class Chests : public game_test::GameCoreFixture {
protected:
    // The stores are built before anything reads them. Two gem kinds are set up, which later lets
    // the trolley carry one kind too many. The character floats at height 10 as the target that
    // pickups fly to.
    void SetUp() override {
        GameCoreFixture::SetUp();
        InventoryController::BuildStores();
        InventoryController::Gems.SetValue({0, 0});
        player = MakeFloatingPlayer({0, 10, 0});
        own = Template<ChestItem>("OwnItem");
        for (int i = 0; i < 2; ++i) {
            auto* chest = Template<ChestController>("ChestTemplate");
            chest->prefabItem = own;
            settings->chestPrefabs.emplace_back(chest);
        }
        settings->pet = Template<ChestItem>("PetTemplate")->gameObject();
        settings->teleport = Template<TeleportStone>("StoneTemplate")->gameObject();
        settings->doubleGems = Template<DoubleGemBonusItem>("DoubleGemTemplate")->gameObject();
    }
    // Templates stand under an inactive holder, so their copies start active.
    template <class T>
    T* Template(const char* name) {
        // The holder is made on first use and shared by the later templates. As long as it stays
        // inactive, the templates neither start nor show up in searches for live objects.
        if (!templates) {
            templates = Make("Templates");
            templates->SetActive(false);
        }
        auto* o = Make(name);
        o->transform()->SetParent(templates->transform());
        return o->AddComponent<T>();
    }
    // Point i stands at x = i, so indices and positions are easy to match. The points must exist
    // as children before FindAllPoint collects them.
    ChestSpawner* MakeSpawner(int pointCount, int countInLevel) {
        auto* o = Make("Spawner");
        auto* spawner = o->AddComponent<ChestSpawner>();
        for (int i = 0; i < pointCount; ++i) {
            auto* p = Child("Point", o);
            p->transform()->SetPosition({static_cast<float>(i), 0, 5});
        }
        spawner->FindAllPoint();
        spawner->countInLevel = countInLevel;
        spawner->radius = 1;
        return spawner;
    }
    static std::vector<int> Points(const ChestSpawner& s) {
        std::vector<int> out;
        for (const auto& c : s.chests) out.push_back(c.IndexPoint);
        return out;
    }
    static std::vector<int> Templates(const ChestSpawner& s) {
        std::vector<int> out;
        for (const auto& c : s.chests) out.push_back(c.IndexPrefabs);
        return out;
    }
    engine::GameObject* Child(const char* name, engine::GameObject* parent) {
        auto* o = Make(name);
        o->transform()->SetParent(parent->transform());
        return o;
    }
    // The pick's hit volume.
    engine::Collider* Pick() {
        // The chests recognise the pick by the detector on the same object as the collider. Each
        // call makes a new pick.
        auto* o = Make("Pick");
        o->AddComponent<GroundDetector>();
        return o->AddComponent<engine::SphereCollider>();
    }
    // Templates under the inactive holder are not counted, which is why a chest that has not yet
    // released its item gives 0 here.
    size_t LivePickups() { return engine::FindObjectsOfType<ChestItem>().size(); }
    // With the pet and the stone owned, and the double-gem cohort off, a chest gives its own item
    // and not one of the special prizes.
    void OwnEverything() {
        InventoryController::Pet.SetValue(true);
        InventoryController::TeleportStone.SetValue(true);
    }

    engine::GameObject* templates = nullptr;
    PlayerController* player = nullptr;
    ChestItem* own = nullptr;
};

// The expected lists fit this rule: pick number i takes entry (537 + i) modulo the count of free
// points, and template (537 + i) modulo 2. With 10 points, 537 % 10 = 7 takes point 7, 538 % 9 = 7
// takes point 8 as 7 is gone, and 539 % 8 = 3 takes point 3.
TEST_F(Chests, FreshLevelPlacementFollowsTheClockMillisecond) {
    const struct {
        int points, count;
        bool moreBoosters;
        std::vector<int> expectPoints, expectTemplates;
    } cases[] = {
        {10, 3, false, {7, 8, 3}, {1, 0, 1}},
        {4, 0, true, {1, 2, 3, 0}, {1, 0, 1, 0}},
        {10, 0, false, {}, {}},
        {2, 5, false, {1, 0}, {1, 0}},
    };
    for (const auto& c : cases) {
        // A level count of 0 places nothing unless this cohort is on, in which case all four
        // points are filled. A count of 5 on two points is cut to two, so no point is used twice.
        flags->SetIsMoreBoosters(c.moreBoosters);
        ChestSpawner* spawner = MakeSpawner(c.points, c.count);
        spawner->InitializedChest(537);
        EXPECT_EQ(Points(*spawner), c.expectPoints) << c.points << " " << c.count;
        EXPECT_EQ(Templates(*spawner), c.expectTemplates) << c.points << " " << c.count;
        for (const auto& placed : spawner->chests) {
            ASSERT_TRUE(placed.Chest);
            EXPECT_TRUE(placed.Chest->gameObject()->activeSelf());
            EXPECT_EQ(placed.Chest->transform()->parent(), spawner->points[static_cast<size_t>(placed.IndexPoint)].get());
            EXPECT_EQ(placed.Chest->transform()->localPosition(), engine::Vector3::zero());
        }
    }
}

TEST_F(Chests, NoTemplatesOrBadSavedRecordsPlaceNothingAndLog) {
    settings->chestPrefabs.clear();
    ChestSpawner* spawner = MakeSpawner(3, 2);
    spawner->InitializedChest(10);
    EXPECT_TRUE(spawner->chests.empty());
    EXPECT_TRUE(log.Contains("no chest templates"));

    settings->chestPrefabs.emplace_back(Template<ChestController>("ChestTemplate"));
    // Each record is a point and then a template. With three points and one template, {3, 0} and
    // {-1, 0} have no point and {1, 1} has no template. Those three are logged, and the valid ones
    // around them are still placed.
    spawner->LoadFromData({{0, 0}, {3, 0}, {1, 1}, {-1, 0}, {2, 0}});
    EXPECT_EQ(Points(*spawner), (std::vector<int>{0, 2}));
    EXPECT_EQ(log.Count("ChestSpawner: no chest for point"), 3);
}

TEST_F(Chests, OnlyClosedChestsAreSavedAndComeBackOnTheirPoints) {
    auto* island = Make("Island");
    auto* level = island->AddComponent<LevelController>();
    ChestSpawner* spawner = MakeSpawner(10, 3);
    level->ChestSpawner = spawner;
    spawner->InitializedChest(537);
    OwnEverything();
    // Opens the chest on point 8, the second one placed. It must be missing from the save, or the
    // player could open it again after loading.
    spawner->chests[1].Chest->OnTriggerEnter(Pick());
    const LevelData data = LevelLoader::GetDataFromLevelToSave(*level);
    ASSERT_EQ(data.Chests.size(), 2u);
    EXPECT_EQ(data.Chests[0].IndexPoint, 7);
    EXPECT_EQ(data.Chests[0].IndexPrefabs, 1);
    EXPECT_EQ(data.Chests[1].IndexPoint, 3);
    EXPECT_EQ(data.Chests[1].IndexPrefabs, 1);

    ChestSpawner* restored = MakeSpawner(10, 3);
    restored->LoadFromData(data.Chests);
    // The saved point is used as it is, without a new pick by the clock, and the order of the
    // records is kept.
    EXPECT_EQ(Points(*restored), (std::vector<int>{7, 3}));
    EXPECT_EQ(restored->chests[0].Chest->transform()->parent(), restored->points[7].get());
}

TEST_F(Chests, PlacingAChestClearsTheGroundShardsAroundItsPoint) {
    auto* block = Make("Block");
    block->AddComponent<GroundCluster>();
    for (int i = 0; i < 6; ++i) {
        auto* shard = Make("Shard");
        shard->AddComponent<engine::MeshRenderer>();
        shard->transform()->SetParent(block->transform());
        shard->transform()->SetPosition({0.5f * static_cast<float>(i), 0, 0});
        shard->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        shard->SetLayer(8);
    }
    auto* ground = block->AddComponent<RandomizeGemsSpawn>();
    ground->Randomize();
    ChestSpawner* spawner = MakeSpawner(2, 1);
    spawner->points[1]->SetPosition({1, 0, 0});
    spawner->radius = 0.8f;
    // The mask has only bit 8 set, matching the layer given to the shards. With another layer the
    // search around the point would find nothing.
    spawner->ground = 1 << 8;
    Step();
    spawner->LoadFromData({{1, 0}});
    std::vector<bool> removed;
    for (const auto& shard : ground->allShards) removed.push_back(shard->isInactive);
    // The point is at x = 1 with a radius of 0.8. Shards centred at 0.5, 1 and 1.5 are at most 0.5
    // away and go; those at 0 and 2 are 1 away and stay.
    EXPECT_EQ(removed, (std::vector<bool>{false, true, true, true, false, false}));
}

// Choosing a reward does not mark it as owned, so the loop sets each store itself to move on to
// the next prize. The order matters: each special prize is given while it is not owned, and the
// chest's own item comes last.
TEST_F(Chests, FirstChestsGivePetThenStoneThenDoubleGemsThenTheirOwnItem) {
    flags->SetIsPet(true);
    flags->SetIsDoubleGems(true);
    engine::GameObject* expected[] = {settings->pet.get(), settings->teleport.get(), settings->doubleGems.get(),
                                      own->gameObject()};
    for (size_t step = 0; step < std::size(expected); ++step) {
        EXPECT_EQ(OpenableLevelEnvironment::ChooseReward(own), expected[step]) << step;
        if (step == 0) InventoryController::Pet.SetValue(true);
        if (step == 1) InventoryController::TeleportStone.SetValue(true);
        if (step == 2) InventoryController::OpenDoubleGem.SetValue(true);
    }
    // Without the pet cohort the pet is skipped.
    flags->SetIsPet(false);
    // Pet and stone are both unowned again, so getting the stone shows that the flag and not the
    // ownership skips the pet.
    InventoryController::Pet.SetValue(false);
    InventoryController::TeleportStone.SetValue(false);
    EXPECT_EQ(OpenableLevelEnvironment::ChooseReward(own), settings->teleport.get());
}

TEST_F(Chests, WithoutTheDoubleGemCohortADoubleGemItemBecomesARandomBooster) {
    OwnEverything();
    auto* table = Make("Pickups")->AddComponent<BoosterObjects>();
    auto* power = Template<PowerBonusItem>("PowerTemplate");
    // One entry in the table makes the random choice predictable whatever the clock says.
    table->objects.emplace_back(power);
    auto* doubleGem = Template<DoubleGemBonusItem>("DoubleGemItem");
    EXPECT_EQ(OpenableLevelEnvironment::ChooseReward(doubleGem), power->gameObject());
    EXPECT_EQ(OpenableLevelEnvironment::ChooseReward(own), own->gameObject());
    flags->SetIsDoubleGems(true);
    // Without this the double gems would still count as a first prize and the result would be the
    // template from the settings, not the chest's item.
    InventoryController::OpenDoubleGem.SetValue(true);
    EXPECT_EQ(OpenableLevelEnvironment::ChooseReward(doubleGem), doubleGem->gameObject());
}

// The hit marks the chest and switches off its collider at once, while the pickup waits for the
// lid. It is out 0.3 s after the hit; the chest is still there at 1.3 s and gone at 2.3 s.
TEST_F(Chests, ThePickOpensAChestOnceItsLidOpensAndItShrinksAway) {
    OwnEverything();
    auto* chest = Make("Chest");
    chest->SetActive(false);
    auto* collider = chest->AddComponent<engine::SphereCollider>();
    collider->isTrigger = true;
    auto* controller = chest->AddComponent<ChestController>();
    controller->prefabItem = own;
    auto* lid = Child("Lid", chest);
    controller->cap = lid->transform();
    controller->capEndRotate = {-100, 0, 0};
    chest->SetActive(true);
    Step();

    controller->OnTriggerEnter(player->GetComponent<engine::Collider>());  // the character does not open it
    EXPECT_FALSE(controller->isUsedChest);
    controller->OnTriggerEnter(Pick());
    EXPECT_TRUE(controller->isUsedChest);
    EXPECT_EQ(chest->layer(), 2);
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(LivePickups(), 0u);
    RunFor(0.3f);
    EXPECT_EQ(LivePickups(), 1u);
    // A second hit during the animation must not release a second pickup or restart the shrinking.
    controller->OnTriggerEnter(Pick());  // used: nothing more
    RunFor(1.0f);
    EXPECT_TRUE(chest->activeSelf());
    RunFor(1.0f);
    EXPECT_FALSE(chest->activeSelf());
    EXPECT_EQ(LivePickups(), 0u);  // the pickup flew to the character
}

TEST_F(Chests, ABoxBurstsIntoItsShardsAndGoesTwoSecondsLater) {
    OwnEverything();
    auto* box = Make("Box");
    box->SetActive(false);
    auto* controller = box->AddComponent<ChestRigidbodyController>();
    controller->prefabItem = own;
    auto* piece = Child("Piece", box);
    piece->transform()->SetPosition({1, 0, 0});
    piece->AddComponent<engine::BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
    auto* body = piece->AddComponent<engine::Rigidbody>();
    // The piece is held still until the burst switches it to a moving body. Gravity is off, so the
    // impulse alone sets the measured speed.
    body->isKinematic = true;
    body->useGravity = false;
    // The empty entry checks that a missing shard is passed over and does not stop the burst.
    controller->shard = {body, nullptr};
    box->SetActive(true);
    Step();
    controller->OnTriggerEnter(Pick());
    // Unlike the chest with a lid, the box gives its pickup in the same call as the hit.
    EXPECT_EQ(LivePickups(), 1u);  // at once
    EXPECT_FALSE(body->isKinematic);
    Step(3);
    EXPECT_NEAR(body->velocity().x, 2, 0.05);  // an impulse of 2 on a body of mass 1
    RunFor(1.5f);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_LT(piece->transform()->localScale().x, 1);
    RunFor(0.6f);
    EXPECT_FALSE(box->activeSelf());
}

TEST_F(Chests, UsedOpenablesHideWhenTheSceneStarts) {
    auto* box = Make("Box");
    box->SetActive(false);
    // Set before activation, as a saved state would be, so the object must hide at its start and
    // not wait for a hit.
    box->AddComponent<ChestRigidbodyController>()->isUsedChest = true;
    box->SetActive(true);
    Step();
    EXPECT_FALSE(box->activeSelf());
}

// Here the character frees the item and the pick does not, the reverse of a chest.
TEST_F(Chests, AStuckPickupIsFreedByTheCharacterAndItsHolderDisappears) {
    auto* holder = Make("Holder");
    holder->SetActive(false);
    auto* stuck = holder->AddComponent<TackedUpObject>();
    auto* item = Child("Stone", holder);
    item->transform()->SetPosition({3, 0, 0});
    stuck->prefabItem = item->AddComponent<TeleportStone>();
    holder->SetActive(true);
    Step();
    stuck->OnTriggerEnter(Pick());  // the pick does not free it
    EXPECT_FALSE(stuck->isUsedChest);
    stuck->OnTriggerEnter(player->GetComponent<engine::Collider>());
    EXPECT_FALSE(holder->activeSelf());
    // The item was a child of the holder, so it has to be detached before the holder is hidden, or
    // it would vanish with it. It must keep its world position when it is detached.
    EXPECT_EQ(item->transform()->parent(), nullptr);
    EXPECT_EQ(item->transform()->position(), (engine::Vector3{3, 0, 0}));
    RunFor(0.6f);
    EXPECT_TRUE(InventoryController::TeleportStone.Value());
}

TEST_F(Chests, ATrolleyPaysItsGemsOnceAfterTheFirstGemArrives) {
    auto* trolley = Make("Trolley");
    trolley->SetActive(false);
    auto* controller = trolley->AddComponent<TrolleysController>();
    auto* itemObject = Child("TrolleyGems", trolley);
    auto* item = itemObject->AddComponent<TrolleysItem>();
    // The third amount has no matching kind in the store. It has to be logged and skipped without
    // changing the two kinds before it.
    item->countGemOnIndex = {3, 2, 4};  // one kind more than the store holds
    for (int i = 0; i < 3; ++i) {
        auto* gem = Child("Gem", itemObject);
        item->gems.emplace_back(gem->AddComponent<engine::MeshRenderer>());
    }
    controller->prefabItem = item;
    trolley->SetActive(true);
    Step();
    int updates = 0;
    InventoryController::Gems.SubscripeChanges(trolley, [&](const std::vector<int>&) { ++updates; });
    // Reset after subscribing, so a call made by the subscription itself is not counted as a
    // payout.
    updates = 0;
    controller->OnTriggerEnter(player->GetComponent<engine::Collider>());
    RunFor(1.2f);
    EXPECT_EQ(InventoryController::Gems.Value(), (std::vector<int>{0, 0}));  // still rising and flying
    RunFor(0.6f);
    EXPECT_EQ(InventoryController::Gems.Value(), (std::vector<int>{3, 2}));
    // One change for each of the two known kinds; more would mean that the gems were paid
    // repeatedly as each of them arrived.
    EXPECT_EQ(updates, 2);  // the missing kind changes nothing
    EXPECT_TRUE(log.Contains("no gem kind 2"));
    // The trolley itself stays in the level, unlike a chest, and just its gems are gone.
    EXPECT_TRUE(trolley->activeSelf());
    EXPECT_EQ(engine::FindObjectsOfType<TrolleysItem>().size(), 0u);
}

// One floor worth 1000 (a pump of 500 units at 2 each) and a money chest of four parts on it.
class ChestMoneyPayout : public Chests {
protected:
    // The payout is a share of the floor's cost, which is reached through the game controller, its
    // spawner and the current level, so the whole chain is built here. Each link is set before its
    // object is activated. Money is zeroed last, after the objects have started.
    void SetUp() override {
        Chests::SetUp();
        auto* island = Make("Island");
        island->SetActive(false);
        auto* level = island->AddComponent<LevelController>();
        auto* block = Child("Block", island);
        auto* ground = block->AddComponent<RandomizeGemsSpawn>();
        auto* pumpObject = Child("Pump", island);
        auto* pump = pumpObject->AddComponent<OilPumpTrigger>();
        pump->maxCountOil = 500;
        level->PartOfFloor.push_back({{ground}, {pump}});
        island->SetActive(true);
        auto* spawnerObject = Make("LevelSpawner");
        spawnerObject->SetActive(false);
        spawnerObject->AddComponent<LevelSpawner>()->currentLevel = level;
        spawnerObject->SetActive(true);
        auto* game = Make("Game");
        game->SetActive(false);
        game->AddComponent<GameController>()->spawner = spawnerObject->GetComponent<LevelSpawner>();
        game->SetActive(true);
        Step();
        InventoryController::Money.SetValue(0);
        chest = MakeMoney();
    }
    ChestMoney* MakeMoney() {
        auto* o = Make("Money");
        auto* made = o->AddComponent<ChestMoney>();
        // A fifth of the floor's 1000 is 200, and four parts make shares of 50.
        made->percentFromFloorCost = 0.2f;
        for (int i = 0; i < 4; ++i) {
            auto* part = Child("Part", o);
            made->money.emplace_back(part->transform());
        }
        return made;
    }
    bool Alive() { return !engine::FindObjectsOfType<ChestMoney>().empty(); }

    ChestMoney* chest = nullptr;
};

TEST_F(ChestMoneyPayout, CoinsPayFourSharesAndTheChestGoesAfterItsLastStep) {
    ASSERT_DOUBLE_EQ(GameController::CostInCurrentFloors({}), 1000);
    // This tally is static and may hold amounts from earlier tests, so the difference is checked
    // and not the value.
    const float tally = DataForAnalytics::MoneyPerLevel();
    chest->StartMoveObject(false);
    // The sum is 1 + 0.1875 + 0.35 + 0.05 = 1.5875 s, after the last share has landed but before
    // the chest goes at 1.65 s. Frames of 0.01 s keep the rounding of each wait small enough to
    // hit this gap.
    RunFor(1.0f + 0.0625f * 3 + 0.35f + 0.05f, 0.01f);  // rise, three steps, the last flight
    EXPECT_NEAR(InventoryController::Money.Value(), 200, 1e-4);
    EXPECT_NEAR(DataForAnalytics::MoneyPerLevel() - tally, 200, 1e-3);
    EXPECT_TRUE(Alive());
    RunFor(0.3f, 0.01f);  // 1.65 s: the last step and 0.4 s after it
    EXPECT_FALSE(Alive());
}

// There is no rise of 1 s here, so payment starts almost at once: two shares of 50 after 0.2 s,
// and all four with the chest gone after 0.6 s.
TEST_F(ChestMoneyPayout, BillsPayTheFullValueWhenBillsAreOff) {
    chest->isRigidbodyMoney = true;
    chest->StartMoveObject(true);
    RunFor(0.2f, 0.01f);
    EXPECT_NEAR(InventoryController::Money.Value(), 100, 1e-4);  // two parts in, 0.125 s apart
    RunFor(0.4f, 0.01f);
    EXPECT_NEAR(InventoryController::Money.Value(), 200, 1e-4);
    EXPECT_FALSE(Alive());
}

TEST_F(ChestMoneyPayout, InTheRewardedTakeCohortTheOfferDecidesThePayout) {
    flags->SetIsBoosterTakeRV(true);
    for (const bool watched : {false, true}) {
        // Each pass needs a chest of its own, since an accepted one is used up. The chest from the
        // set-up is kept for the last part.
        ChestMoney* offered = MakeMoney();
        auto* holder = Make("Offer");
        // The listener answers at once, as an immediate decision by the player would. Declining
        // must pay nothing at all, not a smaller share.
        EventManager::OnBoosterTake.AddListener(holder, [watched](std::function<void()> cancel, std::function<void()> done) {
            watched ? done() : cancel();
        });
        InventoryController::Money.SetValue(0);
        offered->StartMoveObject(false);
        RunFor(3.0f);
        EXPECT_NEAR(InventoryController::Money.Value(), watched ? 200 : 0, 1e-4) << watched;
        // Destroying the owner removes its listener. Otherwise the first pass would still decline
        // in the second, and the last part would not be free of listeners.
        engine::Object::DestroyImmediate(holder);
    }
    // Nobody listening: the chest stays where it is and pays nothing.
    InventoryController::Money.SetValue(0);
    chest->StartMoveObject(false);
    RunFor(3.0f);
    EXPECT_DOUBLE_EQ(InventoryController::Money.Value(), 0);
    EXPECT_TRUE(chest->gameObject()->activeSelf());
}

}  // namespace progression_test
