// The pet shop: buying, equipping, trying on, the rows' look and the shop's button.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/SaveDataManager.h"
#include "progression/PetFixture.h"
#include "progression/PetShopController.h"
#include "progression/PetShopModel.h"
#include "progression/PetShopPanel.h"
#include "progression/PetShopTutorial.h"
#include "progression/PetShopView.h"

namespace progression_test {

// Builds a shop with a row for each of the four spawned pets. Tests pick a row by its pet through
// RowOf and then press its controller directly, with no click on a button.
class PetShop : public PetFixture {
protected:
    struct Row {
        PetShopController* controller;
        PetShopView* view;
        engine::Button* buy;
        engine::Button* equip;
        engine::Text* cost;
    };
    void SetUp() override {
        PetFixture::SetUp();
        SpawnFour();
        auto* o = Make("PetShop");
        // The panel's object stays off until every row is built and listed, so the panel comes up
        // with its full list of pets.
        o->SetActive(false);
        panel = o->AddComponent<PetShopPanel>();
        // A row is given only the pet's type. Its model leads back from there to the spawned pet,
        // which is what RowOf compares.
        for (Pet* p : {orange, red, green, unique}) rows.push_back(MakeRow(o, p->Config()->PetType()));
        for (const Row& r : rows) panel->_pets.emplace_back(r.controller);
        o->SetActive(true);
        Step(1);
    }
    Row MakeRow(engine::GameObject* parent, PetType type) {
        auto* o = Make("Row");
        o->transform()->SetParent(parent->transform(), false);
        auto* buy = Make("Buy")->AddComponent<engine::Button>();
        auto* equip = Make("Equip")->AddComponent<engine::Button>();
        // A row starts with its buy button on and its equip button off; owning the pet swaps the
        // two.
        equip->gameObject()->SetActive(false);
        auto* cost = Make("Cost")->AddComponent<engine::Text>();
        auto* name = Make("Name")->AddComponent<engine::Text>();
        o->AddComponent<PetShopModel>()->_petType = type;
        auto* view = o->AddComponent<PetShopView>();
        view->_buyBtn = buy;
        view->_equipBtn = equip;
        view->_cost = cost;
        view->_namePet = name;
        // The controller is added last, when the model and the fully wired view are already on the
        // object.
        return {o->AddComponent<PetShopController>(), view, buy, equip, cost};
    }
    // Returns a reference into `rows`, valid because the list is not changed after SetUp. A pet
    // without a row throws, which fails the test at once.
    Row& RowOf(const Pet* p) {
        for (Row& r : rows)
            if (r.controller->Model()->Pet() == p) return r;
        throw std::runtime_error("no row");
    }

    PetShopPanel* panel = nullptr;
    std::vector<Row> rows;
};

// The price is 500: 499 is refused and stays 499, 500 is just enough and leaves 0, 600 leaves 100.
TEST_F(PetShop, BuyingTakesThePriceOnlyWhenTheMoneyReachesIt) {
    const struct {
        double money;
        bool bought;
        double left;
    } cases[] = {{499, false, 499}, {500, true, 0}, {600, true, 100}};
    for (const auto& c : cases) {
        // Undoes the purchase of the case before, so each case starts with an unowned pet.
        red->IsBuy = false;
        InventoryController::Money.SetValue(c.money);
        Row& row = RowOf(red);
        // The row offers exactly what Buy accepts.
        EXPECT_EQ(row.buy->interactable, c.bought) << c.money;
        // No step runs between the money change and these checks, so the row must follow the money
        // at once.
        EXPECT_EQ(row.cost->color, c.bought ? engine::Color::white() : engine::Color::red()) << c.money;
        row.controller->Buy();
        EXPECT_EQ(red->IsBuy, c.bought) << c.money;
        EXPECT_DOUBLE_EQ(InventoryController::Money.Value(), c.left);
        // A refused purchase ends here; the swap of buttons and the stored record belong to a real
        // one.
        if (!c.bought) continue;
        EXPECT_FALSE(row.buy->gameObject()->activeSelf());
        EXPECT_TRUE(row.equip->gameObject()->activeSelf());
        // Buy must write the record by itself, as nothing else saves here. Bought does not mean
        // equipped: IsEquip is still false.
        EXPECT_NE(ReadFile().find(R"({"Pet":"Red_Dragon","IsEquip":false,"IsBuy":true})"), std::string::npos);
    }
}

// Brings three pets into play, orange equipped, green tried on and red owned, and expects only red
// to be out at the end.
TEST_F(PetShop, EquippingPutsAwayTheEquippedAndTheTriedOnPet) {
    orange->IsBuy = orange->IsEquip = true;
    orange->gameObject()->SetActive(true);
    // Called after the flag is set, so the keeper starts from orange as the equipped pet.
    keeper->SetEquipPet();
    red->IsBuy = true;
    RowOf(green).controller->TryOn();
    EXPECT_TRUE(green->gameObject()->activeSelf());
    EXPECT_FALSE(orange->gameObject()->activeSelf());
    RowOf(red).controller->Equip();
    EXPECT_FALSE(orange->gameObject()->activeSelf());
    EXPECT_FALSE(green->gameObject()->activeSelf());
    // The try-on had only hidden orange; it is Equip that takes its flag away.
    EXPECT_FALSE(orange->IsEquip);
    EXPECT_TRUE(red->IsEquip && red->gameObject()->activeSelf());
    EXPECT_EQ(keeper->ActivePet(), red);
    EXPECT_NE(ReadFile().find(R"({"Pet":"Red_Dragon","IsEquip":true,"IsBuy":true})"), std::string::npos);
    EXPECT_FALSE(RowOf(red).equip->gameObject()->activeSelf()) << "an equipped pet offers no equip";
}

TEST_F(PetShop, ClosingAfterATryOnBringsBackTheEquippedPetFlying) {
    unique->IsEquip = true;
    unique->gameObject()->SetActive(true);
    keeper->SetEquipPet();
    panel->OnOpenShop(true);
    EXPECT_TRUE(unique->Movement()->IsStopPet) << "pets hold still while the shop is open";
    RowOf(green).controller->TryOn();
    // The tried-on pet is put away before the shop closes, so the pet let go by closing is the
    // equipped one.
    panel->ResetTryOnPets();
    panel->OnOpenShop(false);
    EXPECT_FALSE(green->gameObject()->activeSelf());
    EXPECT_TRUE(unique->gameObject()->activeSelf());
    EXPECT_FALSE(unique->Movement()->IsStopPet);
    EXPECT_EQ(keeper->ActivePet(), unique);
    // Being visible is not enough: a pet that was switched off and on again must also be playing
    // its move clip.
    EXPECT_TRUE(unique->GetComponentInChildren<engine::Animation>()->IsPlaying("Move"));
}

TEST_F(PetShop, WithNothingEquippedATryOnThenEquipDoesNotFail) {
    // Nothing equipped: try a pet on, close the shop, then equip another.
    RowOf(green).controller->TryOn();
    panel->ResetTryOnPets();
    ASSERT_EQ(keeper->ActivePet(), green) << "the keeper still names the pet put away";
    // Equip starts here from an active pet that is already put away and was never equipped, and
    // must cope with both.
    RowOf(unique).controller->Equip();
    EXPECT_TRUE(unique->IsEquip && unique->gameObject()->activeSelf());
    EXPECT_FALSE(green->gameObject()->activeSelf());
    // A pet not owned is not equipped by a stray press.
    RowOf(red).controller->Equip();
    // The refused press changes neither side: red stays unequipped and unique keeps its place.
    EXPECT_FALSE(red->IsEquip);
    EXPECT_TRUE(unique->IsEquip);
}

TEST_F(PetShop, RowsShowTheNameWithBlanksAndTheShortPrice) {
    Row& row = RowOf(red);
    // The texts are set by direct calls, so they can be read at once. The name stored as
    // Red_Dragon loses its underscore on screen.
    row.view->SetNamePet();
    row.view->SetCostText();
    EXPECT_EQ(row.view->TextNamePet(), "Red Dragon");
    EXPECT_EQ(row.cost->text, "500");
    // The Unique pet is owned from the start: equip only.
    RunSeconds(0.2f);
    EXPECT_FALSE(RowOf(unique).buy->gameObject()->activeSelf());
    EXPECT_TRUE(RowOf(unique).equip->gameObject()->activeSelf());
    // The price's colour follows the money while the row shows.
    InventoryController::Money.SetValue(0);
    EXPECT_EQ(row.cost->color, engine::Color::red());
    InventoryController::Money.SetValue(1000);
    EXPECT_EQ(row.cost->color, engine::Color::white());
}

TEST_F(PetShop, TheShopButtonShowsFromTheSecondIslandOnceAPetIsOwned) {
    flags->SetIsHaveShopPet(true);
    InventoryController::Pet.SetValue(true);
    const struct {
        int island;
        bool owned, shown;
    } cases[] = {{0, true, false}, {1, true, true}, {1, false, false}};
    // indexLevel counts from 0, so 0 is the first island, where even an owned pet shows no button.
    // On index 1 ownership alone decides.
    for (const auto& c : cases) {
        SaveDataManager::GetSaveGameData().indexLevel = c.island;
        InventoryController::Pet.SetValue(c.owned);
        auto* button = Make("ShopButton")->AddComponent<engine::Button>();
        auto* mask = Make("Mask");
        mask->AddComponent<PetShopTutorial>()->_petShopBtn = button;
        // The island and the ownership are set before this step, in which the new tutorial
        // component decides about the button.
        Step(1);
        EXPECT_EQ(button->gameObject()->activeSelf(), c.shown) << c.island << " " << c.owned;
        EXPECT_FALSE(mask->activeSelf());
        // Removed at once, so the old tutorial cannot react when the next case changes the island
        // and the ownership.
        engine::Object::DestroyImmediate(mask);
    }
}

}  // namespace progression_test
