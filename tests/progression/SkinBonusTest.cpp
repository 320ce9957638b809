/*
 * Checks the bonuses that worn items give and the game code that reads them. Two schemes exist
 * side by side: _buffsV1 fills the outfit amounts returned by Kit(), _buffsV2 the per-part amounts
 * returned by Part(). Dress stores flags and outfit and then builds the controller, so it comes
 * before shop rows, pumps and listeners. RowAt browses a shop row to an item, and OnClickSet swaps
 * it for the worn one, taking the old amount off and adding the new.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/IdleIncomeTrigger.h"
#include "economy/OilPumpTrigger.h"
#include "game/ShardOfGround.h"
#include "engine/core/Transform.h"
#include "progression/BoosterSettings.h"
#include "progression/BoosterController.h"
#include "game/PlayerController.h"
#include "progression/SkinFixture.h"

namespace progression_test {

class SkinBonus : public SkinFixture {
public:
    // Stores the outfit: the given worn index per part, every item owned.
    void Wear(int cap, int glass, int body, int belt, int sneakers) {
        // Seven flags, as many as the longest item lists of the fixture have items.
        const std::string all = "[true,true,true,true,true,true,true]";
        engine::PlayerPrefs::SetString(
            SkinChangerController::keySkin,
            "{\"CapIndex\":" + std::to_string(cap) + ",\"CapItemOpened\":" + all + ",\"GlassIndex\":" +
                std::to_string(glass) + ",\"GlassItemOpened\":" + all + ",\"BeltIndex\":" + std::to_string(belt) +
                ",\"BeltItemOpened\":" + all + ",\"SneakerIndex\":" + std::to_string(sneakers) +
                ",\"SneakerItemOpened\":" + all + ",\"BodyIndex\":" + std::to_string(body) + ",\"BodyItemOpened\":" + all + "}");
    }
    // The flags, the stored outfit and the controller that put it on.
    void Dress(bool v1, bool v2, int cap, int glass, int body, int belt, int sneakers) {
        // Flags and stored text go first because the controller works from them. MakeOutfit
        // destroys the controller of an earlier Dress, and listeners added to that one go with it.
        flags->_buffsV1 = v1;
        flags->_buffsV2 = v2;
        Wear(cap, glass, body, belt, sneakers);
        MakeOutfit()->InitSkins();
    }
    // A bought pump of capacity 100 set up with the bonuses in force.
    OilPumpTrigger* NewPump() {
        auto* o = Make("Pump");
        // Capacity and purchase are set while the object is off, since the stock is filled on
        // activation; callers read CountOil without running a frame.
        o->SetActive(false);
        auto* pump = o->AddComponent<OilPumpTrigger>();
        pump->maxCountOil = 100;
        pump->isBought = true;
        o->SetActive(true);
        return pump;
    }
    // Records the pump events in order.
    void ListenToPumps() {
        auto& e = outfit->GetEventBuffSkin();
        // The share is recorded at the moment of the event, which shows whether the total changed
        // before or after it was raised.
        e.OnGiveOilPump.AddListener([this] { pumpEvents.push_back("give:" + std::to_string(PartOil())); });
        e.OnUnGiveOilPump.AddListener([this] { pumpEvents.push_back("take:" + std::to_string(PartOil())); });
    }
    float PartOil() const { return outfit->GetBuffSkin().BuffCountIncomeOilValue; }
    template <class Row>
    Row* RowAt(int index) {
        auto* row = MakeRow<Row>();
        // Rows start on the frame that OpenShop runs, so the index is meaningful only afterwards.
        // The loop is capped at 10 clicks so that an index that cannot be reached fails the check
        // instead of hanging.
        OpenShop();
        for (int i = 0; i < 10 && row->СurrentIndex != index; ++i) row->OnClickRight();
        EXPECT_EQ(row->СurrentIndex, index);
        return row;
    }
    const BuffKitSkin& Kit() const { return outfit->GetBuffKitSkin(); }
    const BuffSkin& Part() const { return outfit->GetBuffSkin(); }

    std::vector<std::string> pumpEvents;
};

TEST_F(SkinBonus, OutfitAmountsOfTheWornItemsAddUpAndExchange) {
    // Cap 3 and belt 3 give 0.04 movement each, 0.08 together. Exchanging the belt for item 1
    // leaves the cap's 0.04 and adds 0.02 for gems.
    Dress(true, false, 3, 0, 0, 3, 0);
    EXPECT_FLOAT_EQ(Kit().BuffSpeedMovementValue, 0.08f);
    auto* belt = RowAt<SkinChangerBelt>(1);
    belt->OnClickSet();
    EXPECT_FLOAT_EQ(Kit().BuffSpeedMovementValue, 0.04f);
    EXPECT_FLOAT_EQ(Kit().BuffMoreGemsValue, 0.02f);
    belt->OnClickSet();  // the worn item again: up and down, no net change
    EXPECT_FLOAT_EQ(Kit().BuffMoreGemsValue, 0.02f);
    EXPECT_FLOAT_EQ(Part().BuffMoreGemsValue, 0.0f);  // the other scheme is off
}

TEST_F(SkinBonus, OutfitItemSixRaisesThePumpEventsAroundTheExchange) {
    Dress(true, false, 0, 0, 0, 0, 0);
    ListenToPumps();
    auto* sneakers = RowAt<SkinChangerSneakers>(6);
    sneakers->OnClickSet();
    // The event comes although the per-part share stays 0: under the outfit scheme it tells pumps
    // that the mine income amount has changed.
    EXPECT_EQ(pumpEvents, (std::vector<std::string>{"give:0.000000"}));
    EXPECT_FLOAT_EQ(Kit().BuffCountIncomeMineValue, 0.02f);
    // Browsing left goes 6, 5, 4, 3, 2 and changes no bonus until OnClickSet.
    sneakers->OnClickLeft();
    sneakers->OnClickLeft();
    sneakers->OnClickLeft();
    sneakers->OnClickLeft();  // item 2
    sneakers->OnClickSet();
    EXPECT_EQ(pumpEvents, (std::vector<std::string>{"give:0.000000", "take:0.000000"}));
    EXPECT_FLOAT_EQ(Kit().BuffCountIncomeMineValue, 0.0f);
    EXPECT_FLOAT_EQ(Kit().BuffPowerDigValue, 0.03f);
    EXPECT_EQ(log.Count("Kekekeke"), 1);
}

TEST_F(SkinBonus, PerPartLevelsReplaceTheStatAndTheLabelShowsThem) {
    Dress(false, true, 0, 0, 0, 0, 0);
    auto* sneakers = RowAt<SkinChangerSneakers>(6);
    // The label follows the item being looked at, before it is put on, and shows the amount as a
    // percentage: 0.20 reads +20%.
    EXPECT_EQ(sneakers->GetComponent<BuffShower>()->_buffValueText->text, "+20%");
    sneakers->OnClickSet();
    EXPECT_FLOAT_EQ(Part().BuffSpeedMovementValue, 0.20f);
    auto* body = RowAt<SkinChangerBody>(2);
    EXPECT_EQ(body->GetComponent<BuffShower>()->_buffValueText->text, "+7%");
    body->OnClickSet();
    EXPECT_FLOAT_EQ(Part().BuffCapacityBagValue, 0.07f);
    // Changing the body leaves the sneakers' amount alone, as each part feeds its own stat here.
    EXPECT_FLOAT_EQ(Part().BuffSpeedMovementValue, 0.20f);
    EXPECT_FLOAT_EQ(Kit().BuffCapacityBagValue, 0.0f);
}

TEST_F(SkinBonus, PerPartCapTakesTheOldOilShareOffBeforeGivingTheNewOne) {
    Dress(false, true, 1, 0, 0, 0, 0);
    ListenToPumps();
    auto* cap = RowAt<SkinChangerCap>(2);
    cap->OnClickSet();
    // "take" is raised while the old 0.02 is still in the total and "give" once 0.04 is there, so
    // a listener can first undo the old share and then apply the new one.
    EXPECT_EQ(pumpEvents, (std::vector<std::string>{"take:0.020000", "give:0.040000"}));
}

TEST_F(SkinBonus, OutfitItemZeroGivesNoBonusAndNoLabelIcon) {
    Dress(true, false, 0, 0, 0, 0, 0);
    auto* glass = RowAt<SkinChangerGlass>(0);
    const BuffShower* label = glass->GetComponent<BuffShower>();
    EXPECT_FALSE(label->_imageBuff->gameObject()->activeSelf());
    glass->OnClickRight();
    glass->OnClickRight();
    glass->OnClickRight();  // item 3
    EXPECT_TRUE(label->_imageBuff->gameObject()->activeSelf());
    EXPECT_EQ(label->_buffValueText->text, "+4%");
    glass->OnClickSet();
    glass->OnClickRight();  // item 0
    // Item 3 is worn at this point, so this exchange must take its amount off again; the total
    // below returns to zero.
    glass->OnClickSet();
    EXPECT_FALSE(label->_imageBuff->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Kit().BuffSpeedMovementValue, 0.0f);
}

TEST_F(SkinBonus, PuttingTheOutfitOnAgainNeverAddsItTwice) {
    Dress(true, true, 3, 1, 4, 2, 5);
    // Dress has already put the outfit on. A second pass has to start from zero, or cap 3 would
    // give 0.08 movement instead of 0.04 and an oil share of 0.12 instead of 0.06.
    outfit->InitSkins();
    EXPECT_FLOAT_EQ(Kit().BuffSpeedMovementValue, 0.04f);
    EXPECT_FLOAT_EQ(Kit().BuffMoreGemsValue, 0.02f);
    EXPECT_FLOAT_EQ(Kit().BuffCapacityBagValue, 0.04f);
    EXPECT_FLOAT_EQ(Part().BuffCountIncomeOilValue, 0.06f);
    EXPECT_FLOAT_EQ(Part().BuffSpeedMovementValue, 0.17f);
}

TEST_F(SkinBonus, WithNeitherFlagNothingIsGivenAndNoIconShows) {
    Dress(false, false, 3, 3, 3, 3, 6);
    auto* cap = RowAt<SkinChangerCap>(3);
    // The exchange itself still runs with both flags off; it just adds nothing to either set of
    // amounts.
    cap->OnClickSet();
    EXPECT_FLOAT_EQ(Kit().BuffSpeedMovementValue, 0.0f);
    EXPECT_FLOAT_EQ(Part().BuffCountIncomeOilValue, 0.0f);
    EXPECT_FALSE(cap->GetComponent<BuffShower>()->_imageBuff->gameObject()->activeSelf());
}

// The stats' owners read the bonuses of the active flags.
TEST_F(SkinBonus, ReadersApplyTheBonusOfTheirFlag) {
    struct Case {
        bool v1, v2;
        // Expected values are base times (1 + bonus): 10 * 1.03 = 10.3 damage and 100 * 1.02 = 102
        // oil. In the per-part scheme the cap's 0.06 raises both pump stock and idle income, while
        // the outfit uses separate items for them.
        double damageTaken, pumpStock, idleFactor;
    } cases[] = {
        {false, false, 10.0, 100.0, 1.0},
        {true, false, 10.3, 102.0, 1.02},  // outfit: belt 2 dig 0.03, sneakers 6 mine oil 0.02, body 5 idle 0.02
        {false, true, 10.7, 106.0, 1.06},  // per part: belt 2 dig 0.07, cap 3 oil 0.06
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damageTaken);
        Dress(c.v1, c.v2, 3, 0, 5, 2, 6);

        auto* shard = Make("Shard")->AddComponent<ShardOfGround>();
        // Enough health to survive the hit, so the loss can be measured.
        shard->Health = 100;
        shard->TakeDamage(10);
        EXPECT_NEAR(100 - shard->Health, c.damageTaken, 1e-5);

        EXPECT_NEAR(NewPump()->CountOil(), c.pumpStock, 1e-4);

        EXPECT_NEAR(IdleIncomeTrigger::SkinBonusFactor(), c.idleFactor, 1e-6);
    }
}

TEST_F(SkinBonus, PumpsFollowThePerPartOilShareOfTheCap) {
    Dress(false, true, 1, 0, 0, 0, 0);
    auto* pump = NewPump();
    EXPECT_NEAR(pump->CountOil(), 102, 1e-4);
    RowAt<SkinChangerCap>(2)->OnClickSet();  // 0.02 off, 0.04 on
    // A pump that already exists is adjusted by the events. Were the old 2 % not taken off first,
    // it would end near 106 instead of 104.
    EXPECT_NEAR(pump->CountOil(), 104, 1e-4);
}

// A broken gem shard flies to the character in 0.35 s, shrinking to nothing, and only then counts:
// a = 1, or the double-gem booster's count while it runs; the bonus scheme that is on (the outfit's
// when both are) pays a + (int)(its more-gems bonus * a); the "GemsPerLevel" tally grows by a alone.
TEST_F(SkinBonus, GemFlightAndCount) {
    auto* character = Make("Player");
    character->SetTag("Player");
    character->AddComponent<PlayerController>();
    character->transform()->SetPosition({3, -4, 0});
    auto* boosters = Make("Boosters")->AddComponent<BoosterSettings>();
    // Large enough for the bonus to survive the cut to int: 0.02 * 50 gives 1, so 51 gems. Without
    // the booster 0.02 * 1 is cut to 0 and one gem is counted.
    boosters->doubleGem.addative = 50;
    const struct {
        bool v1, v2, booster;
    } cases[] = {{false, false, false}, {false, false, true}, {true, false, false}, {true, false, true},
                 {false, true, true},   {true, true, false},  {true, true, true}};
    // The last row must have v1 on, because the check after the loop reads the outfit's amount
    // left by it.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "v1 " << c.v1 << ", v2 " << c.v2 << ", booster " << c.booster);
        Dress(c.v1, c.v2, 3, 1, 4, 2, 5);
        BoosterController::IsDoubleGemBooster = c.booster;
        // Counts and tally start from zero in each row, so the exact values below belong to one
        // shard.
        InventoryController::Gems.SetValue({0, 0, 0});
        engine::PlayerPrefs::SetFloat("GemsPerLevel", 0);
        auto* shardObject = Make("Gem shard");
        shardObject->transform()->SetPosition({0, -4, 0});
        auto* shard = shardObject->AddComponent<ShardOfGround>();
        shard->IndexGem = 1;
        shard->Health = 1;
        ASSERT_TRUE(shard->TakeDamage(5));
        // 0.2 s is past the middle of the 0.35 s flight, so the shard is visibly smaller but
        // nothing is counted; the next 0.2 s goes beyond its end.
        RunFor(0.2f);
        EXPECT_TRUE(shardObject->activeSelf()) << "still flying";
        EXPECT_LT(shardObject->transform()->localScale().x, 0.6f);
        EXPECT_EQ(InventoryController::Gems.Value()[1], 0) << "counted on arrival only";
        RunFor(0.2f);
        EXPECT_FALSE(shardObject->activeSelf());
        const int a = c.booster ? 50 : 1;
        // The bonus counts once: with both cohorts on, the outfit's.
        const float bonus = c.v1 ? Kit().BuffMoreGemsValue : c.v2 ? Part().BuffMoreGemsValue : 0.0f;
        const int expected = a + static_cast<int>(bonus * a);
        EXPECT_EQ(InventoryController::Gems.Value()[1], expected);
        // The default of -1 tells a missing key apart from a tally of 0.
        EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("GemsPerLevel", -1), static_cast<float>(a));
        // The shard merely switches itself off on arrival, so it is removed here before the next
        // row.
        engine::Object::DestroyImmediate(shardObject);
    }
    // Keeps the loop meaningful: if the bonus were cut to 0 even with the booster, the expected
    // counts would be the same with and without it.
    EXPECT_GT(static_cast<int>(Kit().BuffMoreGemsValue * 50), 0) << "the outfit's bonus shows with the booster";
}

}  // namespace progression_test
