// The main road of the shipped island 1 played through input: a tank of oil earns the next floor at
// the floor upgrade or the idle tower; the pump shows its stock and flow without hiding the character;
// the tank on the character's back shows what it carries.
#include <gtest/gtest.h>

#include "content/ShippedGame.h"
#include "economy/BalonVisualController.h"
#include "economy/DoubleJarWavesChanger.h"
#include "economy/IdleIncomePanel.h"
#include "economy/IdleIncomeTankOil.h"
#include "economy/IdleIncomeTrigger.h"
#include "economy/IdleIncomeX2.h"
#include "economy/JarWavesChanger.h"
#include "economy/MineUpgradePanel.h"
#include "economy/MineUpgradeTrigger.h"
#include "economy/OilPumpTrigger.h"
#include "economy/OilCheckMark.h"
#include "economy/OilShopTrigger.h"
#include "economy/SkinIncome.h"
#include "economy/ToolsPanel.h"
#include "toolkit/Helper.h"
#include "engine/render/Renderer.h"
#include "engine/core/WallClock.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "economy/GemShopTrigger.h"
#include "game/InventoryController.h"
#include "game/LevelController.h"
#include "shell/WorldSounds.h"

namespace main_road_test {

using engine::Vector3;

class MainRoad : public testing_support::ShippedGame {
protected:
    // A fresh island 1, seeded as islemine seeds a scripted run.
    void StartIslandOne() {
        engine::Random::InitState(1);
        ASSERT_EQ(StartGame(), 1);
        RunFor(1.0f);
    }

    template <typename T>
    static Vector3 PlaceOf() {
        T* thing = engine::FindObjectOfType<T>();
        return thing ? thing->transform()->position() : Vector3{};
    }

    static OilPumpTrigger* Pump(int floor, int hole) {
        for (auto* pump : engine::FindObjectsOfType<OilPumpTrigger>())
            if (pump->floorNumber == floor && pump->HoleIndex == hole) return pump;
        return nullptr;
    }

    // From the base: into the lift, down to floor 1, digging to the first pump; buys it on its panel and
    // stands in it until the tank is full or the pump dry; back up to the base.
    void FillTankAtTheFirstPump() {
        ASSERT_TRUE(WalkTo(Lift(), "the lift"));
        ASSERT_TRUE(RideEnds("down to floor 1"));
        ASSERT_EQ(GameController::GameType(), GameType::Mine) << Where();
        OilPumpTrigger* pump = Pump(1, 0);
        ASSERT_NE(pump, nullptr);
        ASSERT_TRUE(WalkAlongFloor(pump->transform()->position().x, "the first pump"));
        RunFor(0.5f);
        ASSERT_TRUE(Tap(UiButton("Panels/PumpPanel/Background/Buy"), "the pump's buy button"));
        ASSERT_TRUE(RunUntil([&] { return pump->IsBought(); }, 2)) << "the tap did not buy the pump";
        ASSERT_TRUE(RunUntil([&] { return pump->CountOil() == 0 || !InventoryController::OilTake(); }, 20))
            << "the pump never filled the tank";
        ASSERT_TRUE(WalkAlongFloor(Lift().x, "the lift on floor 1"));
        ASSERT_TRUE(RideTo(0, 1, "up to the base"));
    }

    static engine::Transform* UiPanel(const std::string& path) {
        return engine::GameObject::Find("UI")->transform()->Find("Panels/" + path);
    }
    static std::string Caption(engine::Transform* panel) {
        return panel->Find("Background/Caption")->GetComponent<engine::Text>()->text;
    }

    // Sells the oil, then the gems, standing in each shop until it has bought everything.
    void SellEverything() {
        ASSERT_TRUE(WalkTo(PlaceOf<OilShopTrigger>(), "the oil shop"));
        ASSERT_TRUE(RunUntil([] { return InventoryController::GetOilValue() == 0; }, 20)) << "the oil shop kept the oil";
        ASSERT_TRUE(WalkTo(PlaceOf<GemShopTrigger>(), "the gem stall"));
        ASSERT_TRUE(RunUntil([] { return InventoryController::CountGems() == 0; }, 20)) << "the gem stall kept the gems";
    }
};

// One tank from the first pump, sold, pays for floor 2 at the floor upgrade pad; the lift then goes
// down to it.
TEST_F(MainRoad, ATankOfOilBuysTheNextFloorAtTheUpgradePad) {
    StartIslandOne();
    ASSERT_EQ(LiftController::CounterOpensFloor(), 1) << "floor 1 is open on a fresh island";
    FillTankAtTheFirstPump();
    ASSERT_FALSE(HasFailure());
    SellEverything();
    ASSERT_FALSE(HasFailure());

    ASSERT_TRUE(WalkTo(PlaceOf<MineUpgradeTrigger>(), "the floor upgrade pad"));
    RunFor(0.5f);
    engine::Transform* panel = UiPanel("MineUpgradePanel");
    ASSERT_TRUE(panel && panel->gameObject()->activeInHierarchy()) << "the pad did not show its panel: " << Where();
    const auto* upgrade = panel->GetComponent<MineUpgradePanel>();
    EXPECT_EQ(Caption(panel), "Open floor 2");
    const double money = InventoryController::Money.Value();
    ASSERT_GE(money, upgrade->nextUpgradeCost) << "one sold tank does not pay for floor 2";
    ASSERT_TRUE(Tap(UiButton("Panels/MineUpgradePanel/Background/BuyArea/Buttons/Buy"), "the floor's buy button"));
    EXPECT_EQ(GameController::GameFloorLevel, 1);
    EXPECT_EQ(LiftController::CounterOpensFloor(), 2);
    EXPECT_LT(InventoryController::Money.Value(), money);
    EXPECT_EQ(Caption(panel), "Open floor 3");

    ASSERT_TRUE(WalkTo(Lift(), "the lift"));
    ASSERT_TRUE(RideEnds("down to floor 1"));
    ASSERT_TRUE(RideTo(-8, -1, "down to floor 2"));
    EXPECT_EQ(log.errors.size(), 0u) << (log.errors.empty() ? "" : log.errors.front());
}

// The tower is bought at its pad in front of it: it grows, its tank shows and fills by itself, and the
// character standing at the tower takes the oil. Its looks wait in order for every fifth level.
TEST_F(MainRoad, TheTowerIsBoughtAtItsPadAndItsTankFillsForTheCharacter) {
    StartIslandOne();
    IdleIncomeTrigger* tower = engine::FindObjectOfType<IdleIncomeTrigger>();
    ASSERT_NE(tower, nullptr);
    engine::Transform* tankObject = tower->_tankOnbj->transform();
    EXPECT_FALSE(tankObject->gameObject()->activeSelf()) << "the tank shows before the tower is bought";
    FillTankAtTheFirstPump();
    ASSERT_FALSE(HasFailure());
    SellEverything();
    ASSERT_FALSE(HasFailure());

    ASSERT_TRUE(WalkTo(tower->transform()->Find("PanelZone")->position(), "the tower's pad"));
    RunFor(0.5f);
    engine::Transform* panel = UiPanel("IdleIncomePanel");
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy()) << "the pad did not show the tower's panel";
    EXPECT_EQ(Caption(panel), "Build the oil tower");
    const double price = panel->GetComponent<IdleIncomePanel>()->cost;
    const double money = InventoryController::Money.Value();
    ASSERT_GE(money, price) << "one sold tank does not pay for the tower";
    ASSERT_TRUE(Tap(UiButton("Panels/IdleIncomePanel/Background/Buy"), "the tower's buy button"));
    EXPECT_TRUE(GameController::IdleOpen);
    EXPECT_NEAR(InventoryController::Money.Value(), money - price, 1e-6);
    EXPECT_EQ(Caption(panel).rfind("Level 1:", 0), 0u) << Caption(panel);
    RunFor(1.5f);
    EXPECT_TRUE(tankObject->gameObject()->activeInHierarchy());
    for (const auto& part : tower->pumpPartAnimation) {
        ASSERT_TRUE(part && part->gameObject()->activeInHierarchy());
        EXPECT_NEAR(part->localScale().y, 1, 1e-3) << part->gameObject()->name() << " did not grow";
    }

    // It pumps into its own tank; standing at the tower moves the tank's oil into the character's.
    IdleIncomeTankOil* tank = tower->tank.get();
    ASSERT_NE(tank, nullptr);
    ASSERT_TRUE(WalkTo(tower->transform()->position() + Vector3{0, 0, 0.5f}, "the tower"));
    ASSERT_TRUE(RunUntil([] { return InventoryController::GetOilValue() >= 1; }, 60))
        << "standing at the tower gave no oil; its tank holds " << tank->GetCountIncome();
    // Its loop sound plays near it, louder closer in.
    ASSERT_TRUE(WorldSounds::Instance() && WorldSounds::Instance()->sourceIdleIncome);
    EXPECT_TRUE(WorldSounds::Instance()->sourceIdleIncome->gameObject()->activeInHierarchy());
    EXPECT_GT(WorldSounds::Instance()->sourceIdleIncome->volume, 0.5f);

    // The looks: the first is the one the fifth level moves on from, then the second, then the third.
    const auto& looks = panel->GetComponent<IdleIncomePanel>()->_skins;
    ASSERT_EQ(looks.size(), 3u);
    EXPECT_TRUE(looks[0]->Info.IsActive);
    EXPECT_FALSE(looks[1]->Info.IsActive || looks[2]->Info.IsActive);
    // The second tank waits hidden for a doubled offline income.
    ASSERT_NE(IdleIncomeX2::Instance(), nullptr);
    EXPECT_FALSE(IdleIncomeX2::Instance()->gameObject()->activeInHierarchy());
    EXPECT_EQ(IdleIncomeX2::Instance()->tank.get(), tank);

    // Quit and start again: the tower stands bought with its tank and the oil left in it.
    ASSERT_TRUE(WalkTo(tower->transform()->Find("PanelZone")->position(), "the tower's pad"));
    RunFor(35.0f);  // out of the tower's zone its tank keeps what it pumps
    const double stored = tank->GetCountIncome();
    QuitAndRestart();
    ASSERT_EQ(StartGame(), 1);
    RunFor(2.0f);  // the offline income is added a moment after the island loads
    EXPECT_TRUE(GameController::IdleOpen);
    IdleIncomeTrigger* again = engine::FindObjectOfType<IdleIncomeTrigger>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->_tankOnbj->activeInHierarchy());
    EXPECT_NEAR(again->tank->GetCountIncome(), stored, 1.0);
    EXPECT_EQ(log.errors.size(), 0u) << (log.errors.empty() ? "" : log.errors.front());
}

// A night away fills the bought tower's tank: starting again reports it, and a video for the doubling
// brings up the second tank, from which the character takes as much oil again.
TEST_F(MainRoad, ANightAwayFillsTheTowerAndAVideoBringsUpTheSecondTank) {
    StartIslandOne();
    FillTankAtTheFirstPump();
    ASSERT_FALSE(HasFailure());
    SellEverything();
    ASSERT_FALSE(HasFailure());
    IdleIncomeTrigger* tower = engine::FindObjectOfType<IdleIncomeTrigger>();
    ASSERT_TRUE(WalkTo(tower->transform()->Find("PanelZone")->position(), "the tower's pad"));
    RunFor(0.5f);
    ASSERT_TRUE(Tap(UiButton("Panels/IdleIncomePanel/Background/Buy"), "the tower's buy button"));
    ASSERT_TRUE(GameController::IdleOpen);

    QuitAndRestart();
    engine::WallClock::Pin(engine::WallClock::UtcNow() + std::chrono::hours(8));
    ASSERT_EQ(StartGame(), 1);
    RunFor(2.0f);  // the time away is paid a moment after the island loads
    tower = engine::FindObjectOfType<IdleIncomeTrigger>();
    const double capacity = IdleIncomeTankOil::Capacity(GameController::LevelIdleIncoming);
    EXPECT_NEAR(tower->tank->GetCountIncome(), capacity, 1.0) << "8 hours at 120 an hour fill the tank";
    engine::Transform* dialog = UiPanel("HintDialog");
    ASSERT_TRUE(dialog->gameObject()->activeInHierarchy()) << "no report of the time away";
    EXPECT_NE(dialog->Find("Background/Message")->GetComponent<engine::Text>()->text.find("While you were away"),
              std::string::npos);
    RunFor(0.5f);
    ASSERT_TRUE(Tap(dialog->Find("Background/IncomeX2")->GetComponent<engine::Button>(), "the doubling button"));
    IdleIncomeX2* second = IdleIncomeX2::Instance();
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(RunUntil([&] { return second->gameObject()->activeInHierarchy(); }, 5)) << "the video brought no second tank";
    EXPECT_NEAR(second->countOils, tower->tank->GetCountIncome(), 1e-6);
    RunFor(3.0f);  // the camera's look over to it
    // Round the tower's own zone (which would fill the tank from the tower) to the second tank.
    ASSERT_TRUE(WalkTo(second->transform()->position() + Vector3{0, 0, -3}, "in front of the second tank"));
    ASSERT_TRUE(WalkTo(second->transform()->position(), "the second tank"));
    ASSERT_TRUE(RunUntil([] { return !InventoryController::OilTake(); }, 20)) << "the second tank gave no oil";
    EXPECT_LT(second->countOils, second->maxCountOils);
    EXPECT_EQ(log.errors.size(), 0u) << (log.errors.empty() ? "" : log.errors.front());
}

// The pump in use: its badge shows the stock left and turns red once dry, the flow grows while it pumps,
// and its body stands behind the character, never between it and the camera.
TEST_F(MainRoad, ThePumpShowsItsStockAndFlowAndNeverHidesTheCharacter) {
    StartIslandOne();
    ASSERT_TRUE(WalkTo(Lift(), "the lift"));
    ASSERT_TRUE(RideEnds("down to floor 1"));
    OilPumpTrigger* pump = Pump(1, 0);
    ASSERT_NE(pump, nullptr);
    auto* badge = pump->GetComponentInChildren<OilCheckMark>(true);
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->gameObject()->activeSelf()) << "the badge shows before the pump is bought";
    ASSERT_TRUE(WalkAlongFloor(pump->transform()->position().x, "the first pump"));
    RunFor(0.5f);
    ASSERT_TRUE(Tap(UiButton("Panels/PumpPanel/Background/Buy"), "the pump's buy button"));
    ASSERT_TRUE(RunUntil([&] { return pump->CountOil() < pump->MaxCountOil(); }, 5)) << "the pump never pumped";
    EXPECT_TRUE(badge->gameObject()->activeInHierarchy());
    EXPECT_GT(pump->flowEffect->localScale().x, 0) << "no flow while pumping";
    const float standing = At().z;
    for (const auto& renderer : pump->model) {
        ASSERT_TRUE(renderer);
        EXPECT_GT(renderer->bounds().min().z, standing + 0.35f) << "the pump body stands in front of the character";
    }
    ASSERT_TRUE(RunUntil([&] { return pump->CountOil() == 0 || !InventoryController::OilTake(); }, 20));
    RunFor(1.0f);
    EXPECT_EQ(badge->textCount->text, Helper::ToShortView(pump->CountOil()));
    EXPECT_TRUE(badge->textCount->gameObject()->activeInHierarchy());
    if (pump->CountOil() == 0) {
        EXPECT_TRUE(badge->redBackground->activeSelf()) << "a dry pump's badge stays green";
    }
}

// The tank on the character's back: the jar shown is the double one of the tank's level, its liquid
// follows the carried oil, and the tool shop's capacity is what the tank takes.
TEST_F(MainRoad, TheJarOnTheBackShowsTheOilTheTankHolds) {
    StartIslandOne();
    BalonVisualController* balloon = BalonVisualController::Instance();
    ASSERT_NE(balloon, nullptr);
    ASSERT_EQ(balloon->doubleBalon.size(), 3u);
    EXPECT_TRUE(balloon->doubleBalon[0]->gameObject()->activeInHierarchy());
    EXPECT_FALSE(balloon->doubleBalon[1]->gameObject()->activeInHierarchy());
    EXPECT_FALSE(balloon->balon[0]->gameObject()->activeInHierarchy()) << "the single jar shows beside the double";
    auto* jar = balloon->doubleBalon[0]->GetComponent<DoubleJarWavesChanger>();
    ASSERT_NE(jar, nullptr);
    ASSERT_EQ(jar->meshesRenderers.size(), 2u);
    EXPECT_FALSE(jar->meshesRenderers[0]->enabled()) << "an empty tank shows oil";

    FillTankAtTheFirstPump();
    ASSERT_FALSE(HasFailure());
    const double carried = InventoryController::GetOilValue();
    ASSERT_GT(carried, 0);
    EXPECT_NEAR(jar->waves.setValue, carried / InventoryController::MaxOilVolume(), 1e-4);
    for (const auto& r : jar->meshesRenderers) EXPECT_TRUE(r->enabled());

    // The tool shop names the room the tank has.
    ASSERT_TRUE(WalkTo(PlaceOf<ToolsShopTrigger>(), "the tool shop"));
    RunFor(0.5f);
    engine::Transform* tools = UiPanel("ToolShopPanel");
    ASSERT_TRUE(tools->gameObject()->activeInHierarchy());
    EXPECT_EQ(tools->Find("Background/BalonValue")->GetComponent<engine::Text>()->text,
              "Capacity: " + Helper::ToShortView(InventoryController::MaxOilVolume()));
}

}  // namespace main_road_test
