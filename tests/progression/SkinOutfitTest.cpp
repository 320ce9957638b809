/*
 * Drives the outfit controller and the shop rows that browse, buy and wear its items. A test first
 * seeds the stored record or the gem counts, builds the controller with MakeOutfit and InitSkins,
 * then adds rows, opens the shop and clicks. Rows are made before OpenShop, which places them on
 * the worn item. Results are read back from the record text, the materials on the model, the row's
 * buttons and counters, and the gems left. The record and the gems are shared state, so a purchase
 * in one row shows in another.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "progression/EventsSkin.h"
#include "progression/BuySkinQuest.h"
#include "progression/SkinFixture.h"

namespace progression_test {

class SkinOutfit : public SkinFixture {};

TEST_F(SkinOutfit, FirstRunWritesOnlyTheFreeItemsAtOnce) {
    MakeOutfit()->InitSkins();
    // Compared as exact text, so the key order and the list lengths count too: 3 caps, 4 glasses,
    // 5 belts, 7 sneakers and 7 bodies, with item 0 owned in each list.
    EXPECT_EQ(Stored(),
              "{\"CapIndex\":0,\"CapItemOpened\":[true,false,false],\"GlassIndex\":0,\"GlassItemOpened\":[true,false,false,false],"
              "\"BeltIndex\":0,\"BeltItemOpened\":[true,false,false,false,false],\"SneakerIndex\":0,"
              "\"SneakerItemOpened\":[true,false,false,false,false,false,false],\"BodyIndex\":0,"
              "\"BodyItemOpened\":[true,false,false,false,false,false,false]}");
    EXPECT_TRUE(SkinChangerController::IsCompletedLoadInstance());
}

TEST_F(SkinOutfit, UnreadableRecordStartsAgainWithOneLogLine) {
    // The text breaks off inside the ownership list, so nothing of it can be kept and the record
    // is rebuilt from the defaults.
    engine::PlayerPrefs::SetString(SkinChangerController::keySkin, "{\"CapIndex\":[oops");
    MakeOutfit()->InitSkins();
    EXPECT_EQ(log.Count("\"skinIndexes\" is unreadable"), 1);
    EXPECT_EQ(outfit->savedData.CapItemOpened, (std::vector<bool>{true, false, false}));
    // With a start position of 0, rfind can only match at the very beginning, so a result of 0
    // means the text starts with this prefix.
    EXPECT_EQ(Stored().rfind("{\"CapIndex\":0,", 0), 0u);
}

TEST_F(SkinOutfit, ReadingTheRecordWritesNothingLoadingWritesAFreshOne) {
    const SkinChangerController* reader = MakeOutfit();
    bool fresh = false;
    // The out parameter tells whether the data was made up on the spot (true) or came from the
    // store (false).
    EXPECT_EQ(reader->GetSavedData(&fresh).CapItemOpened, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SkinChangerController::keySkin)) << "a read leaves the store alone";
    // Unlike GetSavedData, this stores the fresh record, so the next read finds one and reports
    // false.
    outfit->LoadSavedData();
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(SkinChangerController::keySkin));
    reader->GetSavedData(&fresh);
    EXPECT_FALSE(fresh);
}

TEST_F(SkinOutfit, SavedItemsArePutOnWithTheDefaultLookForItemZero) {
    struct Case {
        bool defaultSkin;
        int capIndex;
        const char* capLook;
        const char* beltLook;
    } cases[] = {{false, 2, "cap2", "belt0"}, {true, 2, "cap2", "defaultBelt"}, {true, 0, "defaultCap", "defaultBelt"}};
    // The record names no belt, so the belt falls back to item 0 and its look depends on the flag
    // alone: belt0 or defaultBelt. Cap 2 keeps its own look even with the flag on, because the
    // default look replaces item 0 only.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capLook);
        flags->_isDefaultPlayerSkin = c.defaultSkin;
        engine::PlayerPrefs::SetString(SkinChangerController::keySkin,
                                       "{\"CapIndex\":" + std::to_string(c.capIndex) +
                                           ",\"CapItemOpened\":[true,true,true],\"SneakerIndex\":3,"
                                           "\"SneakerItemOpened\":[true,false,false,true]}");
        // A controller is built for each case after the flag and the record are in place, because
        // InitSkins dresses the model from both.
        MakeOutfit()->InitSkins();
        EXPECT_EQ(MaterialName(outfit->cap.get()), c.capLook);
        EXPECT_EQ(MaterialName(outfit->belt.get()), c.beltLook);
        for (const auto& s : outfit->sneakers) EXPECT_EQ(MaterialName(s.get()), "sneakers3");
    }
}

TEST_F(SkinOutfit, ArrowsWrapAndTheCounterShowsThePosition) {
    MakeOutfit()->InitSkins();
    auto* row = MakeRow<SkinChangerBelt>();  // five belts
    OpenShop();
    // The counter shows index + 1. Left from 0 wraps to 4 and reads 5/5; right from 4 wraps to 0
    // and reads 1/5.
    struct Step {
        void (SkinChangerItem::*click)();
        int index;
        const char* counter;
    } steps[] = {{&SkinChangerItem::OnClickLeft, 4, "5/5"},  {&SkinChangerItem::OnClickRight, 0, "1/5"},
                 {&SkinChangerItem::OnClickRight, 1, "2/5"}, {&SkinChangerItem::OnClickRight, 2, "3/5"},
                 {&SkinChangerItem::OnClickRight, 3, "4/5"}, {&SkinChangerItem::OnClickRight, 4, "5/5"},
                 {&SkinChangerItem::OnClickRight, 0, "1/5"}};
    for (const Step& s : steps) {
        (row->*s.click)();
        // The first letter of СurrentIndex is the Cyrillic С, so the same name typed with a Latin
        // C is a different identifier.
        EXPECT_EQ(row->СurrentIndex, s.index);
        EXPECT_EQ(row->counterSkin->text, s.counter);
    }
    // From 0 this wraps to 4 again, and browsing alone puts belt 4 on the model although it is not
    // owned.
    row->OnClickLeft();
    EXPECT_EQ(MaterialName(outfit->belt.get()), "belt4");
}

TEST_F(SkinOutfit, UnaffordablePriceIsRedAndTheBuyButtonCannotBePressed) {
    // Item 0 has no price; item 1 costs 120 of gem kind 1 and 30 of kind 2. With 100 and 50 in
    // hand the first price is out of reach and the second is met, so one colour of each kind
    // appears.
    capList = List("cap", {{}, {{1, 120}, {2, 30}}});
    MakeOutfit()->InitSkins();
    InventoryController::Gems.SetValue({0, 100, 50});
    auto* row = MakeRow<SkinChangerCap>();
    OpenShop();
    row->OnClickRight();
    // The row has six price slots. Two prices fill the first two and the rest must be hidden.
    ASSERT_EQ(row->costs.size(), 6u);
    EXPECT_TRUE(row->costs[0]->gameObject()->activeSelf());
    EXPECT_EQ(row->costs[0]->cost->text, "120");
    EXPECT_EQ(row->costs[0]->cost->color, engine::Color::red());
    EXPECT_EQ(row->costs[1]->cost->color, engine::Color::white());
    for (size_t i = 2; i < 6; ++i) EXPECT_FALSE(row->costs[i]->gameObject()->activeSelf());
    EXPECT_TRUE(row->openButton->gameObject()->activeSelf());
    EXPECT_FALSE(row->openButton->interactable);
    EXPECT_FALSE(row->setButton->gameObject()->activeSelf());

    row->OnClickBuy();  // pressed by other means: nothing is taken
    EXPECT_EQ(InventoryController::Gems.Value(), (std::vector<int>{0, 100, 50}));
    EXPECT_FALSE(SkinChangerController::GetOpenHeadItem(1));
}

TEST_F(SkinOutfit, BuyingPaysEveryPriceOwnsAndWearsAndRefreshesEveryRow) {
    // Cap 1 costs 60 and 30, cap 2 costs 50 of kind 1. Buying cap 1 leaves 40 of kind 1, which is
    // too little for cap 2 and turns its price red.
    capList = List("cap", {{}, {{1, 60}, {2, 30}}, {{1, 50}}});
    MakeOutfit()->InitSkins();
    InventoryController::Gems.SetValue({0, 100, 50});
    auto* medium = MakeSlot(TypeActiveDailyQuest::Medium, {MakeQuest<BuySkinQuest>(TypeQuest::BuySkin, 2)});
    MakeContainer(nullptr, medium, nullptr);
    // The quest is active before the purchase, so the one cap bought below moves its progress to
    // 1.
    ActivateAll();
    auto* row = MakeRow<SkinChangerCap>();
    auto* other = MakeRow<SkinChangerCap>();
    OpenShop();
    // This row does no buying. It stays on cap 2, so its later change of colour can only come from
    // the refresh set off by the first row.
    other->OnClickRight();
    other->OnClickRight();  // previews cap 2: 50 of 100 gems, affordable
    EXPECT_EQ(other->costs[0]->cost->color, engine::Color::white());

    row->OnClickRight();
    ASSERT_TRUE(row->openButton->interactable);
    row->OnClickBuy();

    // 100 - 60 = 40 and 50 - 30 = 20: both prices are taken, not just the first.
    EXPECT_EQ(InventoryController::Gems.Value(), (std::vector<int>{0, 40, 20}));
    EXPECT_TRUE(SkinChangerController::GetOpenHeadItem(1));
    EXPECT_TRUE(SkinChangerController::IsThisHeadItemSet(1));
    EXPECT_NE(Stored().find("\"CapIndex\":1,\"CapItemOpened\":[true,true,false]"), std::string::npos);
    EXPECT_EQ(other->costs[0]->cost->color, engine::Color::red());  // the other row refreshed
    EXPECT_FALSE(row->openButton->gameObject()->activeSelf());
    EXPECT_FALSE(row->setButton->gameObject()->activeSelf());  // worn: no wear button
    EXPECT_EQ(medium->CurrentQuest()->GoalQuest()->CurrentGoal(), 1);

    row->OnClickBuy();  // owned now: never paid twice
    EXPECT_EQ(InventoryController::Gems.Value(), (std::vector<int>{0, 40, 20}));
}

TEST_F(SkinOutfit, WearingNeedsAnOwnedItem) {
    engine::PlayerPrefs::SetString(SkinChangerController::keySkin, "{\"GlassIndex\":2,\"GlassItemOpened\":[true,false,true,false]}");
    MakeOutfit()->InitSkins();
    auto* row = MakeRow<SkinChangerGlass>();
    OpenShop();
    EXPECT_EQ(row->СurrentIndex, 2);
    row->OnClickLeft();  // item 1, not owned
    // Item 1 is not owned, so the call changes nothing and item 2 stays on.
    row->OnClickSet();
    EXPECT_TRUE(SkinChangerController::IsThisGlassItemSet(2));
    row->OnClickLeft();  // item 0, owned
    // Owned but not worn is the state that shows the wear button; once the item is put on, the
    // button hides.
    EXPECT_TRUE(row->setButton->gameObject()->activeSelf());
    row->OnClickSet();
    EXPECT_TRUE(SkinChangerController::IsThisGlassItemSet(0));
    EXPECT_FALSE(row->setButton->gameObject()->activeSelf());
    EXPECT_NE(Stored().find("\"GlassIndex\":0,"), std::string::npos);
}

TEST_F(SkinOutfit, ClosingTheShopPutsTheSavedOutfitBackAndOpeningReturnsRowsToIt) {
    engine::PlayerPrefs::SetString(SkinChangerController::keySkin, "{\"BodyIndex\":1,\"BodyItemOpened\":[true,true]}");
    MakeOutfit()->InitSkins();
    auto* row = MakeRow<SkinChangerBody>();
    OpenShop();
    // Two steps from body 1 preview body 3, which is not owned. Closing must drop the preview and
    // go back to the saved body 1.
    row->OnClickRight();
    row->OnClickRight();
    EXPECT_EQ(MaterialName(outfit->body.get()), "body3");
    CloseShop();
    EXPECT_EQ(MaterialName(outfit->body.get()), "body1");
    OpenShop();
    EXPECT_EQ(row->СurrentIndex, 1);
    EXPECT_EQ(row->counterSkin->text, "2/7");
}

TEST_F(SkinOutfit, ItemsAddedAfterTheRecordWasMadeCanBeBought) {
    // The stored list has one entry while three caps exist. Buying cap 2 stretches the list to
    // three, with the skipped entry 1 filled in as not owned.
    engine::PlayerPrefs::SetString(SkinChangerController::keySkin, "{\"CapIndex\":0,\"CapItemOpened\":[true]}");
    MakeOutfit()->InitSkins();
    InventoryController::Gems.SetValue({100, 0, 0});
    auto* row = MakeRow<SkinChangerCap>();
    OpenShop();
    row->OnClickLeft();  // cap 2, beyond the stored list
    EXPECT_TRUE(row->openButton->gameObject()->activeSelf());
    row->OnClickBuy();
    EXPECT_EQ(outfit->savedData.CapItemOpened, (std::vector<bool>{true, false, true}));
    // 100 - 90 means the fixture's own cap list prices cap 2 at 10 of gem kind 0; changing that
    // list changes this number.
    EXPECT_EQ(InventoryController::Gems.Value()[0], 90);
}

TEST_F(SkinOutfit, FreeUnlockOwnsAndWearsWithoutPaying) {
    MakeOutfit()->InitSkins();
    InventoryController::Gems.SetValue({3, 0, 0});
    auto* row = MakeRow<SkinChangerSneakers>();
    OpenShop();
    row->OnClickRight();
    row->OnClickFreeBuy();
    EXPECT_TRUE(SkinChangerController::IsThisSneakerItemSet(1));
    // The same 3 gems remain, so the free path skips the payment but still owns and wears the
    // item.
    EXPECT_EQ(InventoryController::Gems.Value()[0], 3);
}

}  // namespace progression_test
