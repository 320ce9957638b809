/*
 * Checks the balloon and pick upgrades: what a level costs, what a purchase changes, and which
 * balloon model and size a level gives. One fixture builds a tools panel with its labels, the
 * other a balloon look with a chosen number of models. The tests set static game state (level,
 * money, tank size), call the panel or the look, and read the outcome from fields, labels and
 * objects. A level set by hand takes effect through a Reset call on the panel or UpgradeScaleBalon
 * on the look, so that call comes before the checks.
 */
#include "economy/BalonVisualController.h"
#include "economy/ToolsPanel.h"
#include "engine/core/Transform.h"
#include "game/GameCoreFixture.h"
#include "game/InventoryController.h"
#include "toolkit/Helper.h"

namespace economy_test {

class ToolUpgrade : public game_test::GameCoreFixture {
protected:
    // The panel's object stays inactive until the labels, the reward mark and InitPanel are done,
    // so whatever the panel runs on activation finds them in place.
    void SetUp() override {
        GameCoreFixture::SetUp();
        InventoryController::BuildStores();
        auto* o = Make("Tools");
        o->SetActive(false);
        panel = o->AddComponent<ToolsPanel>();
        panel->valueBalon = Make("ValueBalon")->AddComponent<engine::Text>();
        panel->costBalon = Make("CostBalon")->AddComponent<engine::Text>();
        panel->valuePick = Make("ValuePick")->AddComponent<engine::Text>();
        panel->costPick = Make("CostPick")->AddComponent<engine::Text>();
        panel->balonRewardSprite = Make("BalonReward");
        panel->InitPanel();
        o->SetActive(true);
    }
    static double Money() { return InventoryController::Money.Value(); }
    ToolsPanel* panel = nullptr;
};

// A level asks the price of the row after it: balloon level 0 asks 20, and level 1 is already past
// the table at 20 * 1.15 = 23. Pick level 5 asks 20 * 2^4 = 320.
TEST_F(ToolUpgrade, PricesRunPastTheTablesEnds) {
    // Balloon rows {10, 100}, {20, 150}, x1.15 beyond; pick rows {5, 1}, {10, 2}, {20, 4}, x2 beyond.
    const struct {
        int level;
        double balonPrice, pickPrice;
    } cases[] = {{0, 20, 10}, {1, 20 * 1.15f, 20}, {2, 20 * 1.15f * 1.15f, 40}, {5, 20 * 1.15f * 1.15f * 1.15f * 1.15f * 1.15f, 320}};
    for (const auto& c : cases) {
        GameController::GameBalonLevel = GameController::GamePickLevel = c.level;
        panel->ResetBalonValues();
        panel->ResetPickValues();
        // The tolerance is relative because the rounding of the float factor 1.15f grows with the
        // price.
        EXPECT_NEAR(panel->Balon, c.balonPrice, 1e-3 * c.balonPrice) << c.level;
        EXPECT_NEAR(panel->Pick, c.pickPrice, 1e-3 * c.pickPrice) << c.level;
        EXPECT_EQ(panel->costPick->text, Helper::ToShortView(panel->Pick));
        EXPECT_EQ(panel->valuePick->text, "Level: " + std::to_string(c.level + 1));
    }
}

TEST_F(ToolUpgrade, BuyingTakesThePriceAndTheTankReadsTheNewRoomAtOnce) {
    InventoryController::Money.SetValue(100);
    InventoryController::maxOilTankValue = 100;
    GameController::GameBalonLevel = 1;
    panel->ResetBalonValues();
    double roomSeen = 0;
    // Reads the room inside the callback, at the moment of the notice. A notice sent too early
    // would record the smaller room, and none at all would leave 0.
    InventoryController::Oil.SubscripeChanges(panel, [&](const std::vector<double>&) { roomSeen = InventoryController::MaxOilVolume(); });
    panel->OnClickUpgradeBalon();
    EXPECT_NEAR(Money(), 100 - 23, 1e-3);
    EXPECT_EQ(GameController::GameBalonLevel, 2);
    // Level 2 lies one step past the last row, so the tank holds 150 * 1.15 = 172.5 and the whole
    // room is twice that, 345.
    EXPECT_NEAR(InventoryController::maxOilTankValue, 150 * 1.15, 1e-3);
    EXPECT_NEAR(roomSeen, 2 * 150 * 1.15, 1e-3);  // told after the capacity changed
    EXPECT_EQ(panel->valueBalon->text, "Capacity: " + Helper::ToShortView(InventoryController::MaxOilVolume()));

    const double before = Money();
    InventoryController::Money.SetValue(5);
    panel->OnClickUpgradePick();  // 10 needed
    EXPECT_EQ(GameController::GamePickLevel, 0);
    EXPECT_EQ(Money(), 5);
    (void)before;
    // Money equal to the price is enough: 10 buys the level and leaves 0.
    InventoryController::Money.SetValue(10);
    panel->OnClickUpgradePick();
    EXPECT_EQ(GameController::GamePickLevel, 1);
    EXPECT_EQ(Money(), 0);
}

TEST_F(ToolUpgrade, RewardedCohortShowsTheMarkAndGrantsNothingWithoutAVideo) {
    flags->isReward = true;
    // 15 is short of the price of 20; with the reward flag already set, the reset switches the
    // offer to a video.
    InventoryController::Money.SetValue(15);
    panel->ResetBalonValues();  // price 20
    EXPECT_TRUE(panel->isRewardBalon);
    EXPECT_TRUE(panel->balonRewardSprite->activeSelf());
    panel->OnClickUpgradeBalon();
    EXPECT_EQ(GameController::GameBalonLevel, 0);
    EXPECT_EQ(Money(), 15);
    panel->UpdateBalon(true);  // a watched video: free level
    EXPECT_EQ(GameController::GameBalonLevel, 1);
    EXPECT_EQ(Money(), 15);
}

class BalonLook : public game_test::GameCoreFixture {
protected:
    // Fills the model lists while the object is inactive, for the same reason as the panel above.
    BalonVisualController* MakeLook(int models, int levelsPerSkin) {
        auto* o = Make("Balon");
        o->SetActive(false);
        auto* look = o->AddComponent<BalonVisualController>();
        for (int i = 0; i < models; ++i) look->doubleBalon.emplace_back(Make("Double")->AddComponent<BalonObjectController>());
        look->balon.emplace_back(Make("Single")->AddComponent<BalonObjectController>());
        look->levelChangeSKin = levelsPerSkin;
        o->SetActive(true);
        return look;
    }
};

TEST_F(BalonLook, ModelChangesEveryFewLevelsAndSurvivesBadDesignerValues) {
    flags->isChangeVisualBalon = true;
    settings->maxScale = 3;
    auto* look = MakeLook(3, 5);
    // The model is level / 5 modulo 3: 7 gives 1, 14 gives 2, and 15 gives 3, which wraps to 0.
    const struct {
        int level, model;
    } cases[] = {{0, 0}, {7, 1}, {14, 2}, {15, 0}};
    for (const auto& c : cases) {
        GameController::GameBalonLevel = c.level;
        BalonVisualController::UpgradeScaleBalon();
        EXPECT_EQ(look->currentIndexSkin, c.model) << c.level;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(look->doubleBalon[i]->gameObject()->activeSelf(), i == c.model);
    }
    look->levelChangeSKin = 0;
    BalonVisualController::UpgradeScaleBalon();  // no division by zero
    // The step is valid again below, so this call meets the empty model list alone; returning is
    // the whole check.
    look->doubleBalon.clear();
    look->levelChangeSKin = 5;
    BalonVisualController::UpgradeScaleBalon();
}

TEST_F(BalonLook, GrowthStopsAtTheMaximum) {
    settings->multiplyBalonScale = 1;
    settings->maxScale = 3;
    auto* look = MakeLook(1, 5);
    // Below, at and beyond the maximum of 3: the scales are 1.2, 1.3 and 1.3.
    for (int level : {2, 3, 9}) {
        GameController::GameBalonLevel = level;
        BalonVisualController::UpgradeScaleBalon();
        const float c = std::min(3.0f, static_cast<float>(level));
        EXPECT_FLOAT_EQ(look->doubleBalon[0]->transform()->localScale().x, 1 + 0.1f * c) << level;
    }
}

}  // namespace economy_test
