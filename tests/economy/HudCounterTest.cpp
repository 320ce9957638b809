/*
 * Checks the HUD counters: the shown number runs towards the store's value, the icon pops when the
 * value grows, and the oil counter raises its banner when the tank is full. A counter is wired
 * while its object is inactive and starts when that is switched on. The tests then change a store
 * in InventoryController and step the clock; a value edited in place through MutableValue is
 * followed by InvokeUpdate to announce it. Reading the number part way and again after the count
 * tells a running count from a jump.
 */
#include <algorithm>

#include "economy/CounterText.h"
#include "economy/OilText.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/GameCoreFixture.h"
#include "game/InventoryController.h"
#include "toolkit/Helper.h"

namespace economy_test {

class HudCounter : public game_test::GameCoreFixture {
protected:
    // Builds a counter of type T with its own label and icon. Without a designer curve,
    // animationCurve keeps its default, which is the other case the pop test needs.
    template <class T>
    T* MakeCounter(bool designerCurve = true) {
        auto* o = Make("Counter");
        o->SetActive(false);
        auto* label = Make("Label")->AddComponent<engine::Text>();
        auto* icon = Make("Icon")->AddComponent<engine::Image>();
        auto* counter = o->AddComponent<T>();
        counter->textLabel = label;
        counter->image = icon;
        // A pop that grows and comes back.
        if (designerCurve)
            counter->animationCurve = engine::AnimationCurve{engine::Keyframe{0, 0}, engine::Keyframe{0.5f, 1}, engine::Keyframe{1, 0}};
        o->SetActive(true);
        return counter;
    }
    void SetUp() override {
        GameCoreFixture::SetUp();
        // The stores are built before a counter exists, because the tests read and change them
        // around it.
        InventoryController::BuildStores();
        // The tank holds twice this value, so there is room for 100.
        InventoryController::maxOilTankValue = 50;
    }
};

TEST_F(HudCounter, CountsUpFromZeroAndLandsExactly) {
    InventoryController::Money.SetValue(1234);
    auto* money = MakeCounter<MoneyText>();
    Step(1);
    EXPECT_EQ(money->textLabel->text, Helper::ToShortView(0.0));
    RunFor(0.25f);
    // The bounds around the middle of 1234 are wide, so the exact frame or easing does not decide
    // the test.
    EXPECT_GT(money->Shown(), 300);
    EXPECT_LT(money->Shown(), 900);
    RunFor(0.4f);
    // Exact equality: the count has to end on the target itself and not on a rounded neighbour.
    EXPECT_EQ(money->lastValue, 1234);
    EXPECT_EQ(money->textLabel->text, Helper::ToShortView(1234.0));
}

TEST_F(HudCounter, SecondChangeStartsFromTheShownNumber) {
    auto* money = MakeCounter<MoneyText>();
    RunFor(0.6f);
    InventoryController::Money.SetValue(1000);
    RunFor(0.25f);
    const double midway = money->Shown();
    InventoryController::Money.SetValue(200);
    Step(1);
    // One frame after the change the number is at or below where it stood, yet still above 200. A
    // restart from 1000 would break the first check and a jump to the target the second.
    EXPECT_LE(money->Shown(), midway);
    EXPECT_GT(money->Shown(), 200);
    RunFor(0.6f);
    EXPECT_EQ(money->lastValue, 200);
    EXPECT_EQ(money->textLabel->text, Helper::ToShortView(200.0));
}

TEST_F(HudCounter, AFallCountsDownWithoutPop) {
    InventoryController::Money.SetValue(1000);
    auto* money = MakeCounter<MoneyText>();
    RunFor(0.6f);
    InventoryController::Money.SetValue(400);
    Step(2);
    // Compared exactly while the number is already falling: a fall must leave the icon's scale
    // untouched.
    EXPECT_EQ(money->image->transform()->localScale(), money->initialScale);
    EXPECT_LT(money->Shown(), 1000);
    RunFor(0.6f);
    EXPECT_EQ(money->lastValue, 400);
}

TEST_F(HudCounter, GrowthPopsTheIconAndItSettles) {
    auto* gems = MakeCounter<GemText>();
    RunFor(0.6f);
    // The counter shows the sum of the store's parts, here 3 + 4 = 7.
    InventoryController::Gems.MutableValue() = {3, 4};
    InventoryController::Gems.InvokeUpdate();
    Step(3);
    EXPECT_GT(gems->image->transform()->localScale().x, 1.0f);
    RunFor(0.6f);
    EXPECT_NEAR(gems->image->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(gems->lastValue, 7);
}

// Rises one after another, with and without a designer curve: the icon grows, never beyond one pop,
// and is back at its size once the last pop ends.
TEST_F(HudCounter, PopsComeBackToTheIconSize) {
    // Zero frames between rises stands for a single rise; otherwise a second one follows while the
    // first pop may still be running.
    struct Case {
        const char* name;
        bool designerCurve;
        int framesBetweenRises;
    };
    for (const Case c : {Case{"curve, one rise", true, 0}, Case{"no curve, one rise", false, 0},
                         Case{"no curve, rises a frame apart", false, 1}, Case{"curve, rises two frames apart", true, 2}}) {
        SCOPED_TRACE(c.name);
        auto* money = MakeCounter<MoneyText>(c.designerCurve);
        RunFor(0.6f);
        const float size = money->initialScale.x;
        float largest = size;
        // Looks at the icon after every frame, since a peak between two checks would otherwise be
        // missed.
        auto watch = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                Step(1);
                largest = std::max(largest, money->image->transform()->localScale().x);
            }
        };
        InventoryController::Money.SetValue(InventoryController::Money.Value() + 10);
        if (c.framesBetweenRises > 0) {
            watch(c.framesBetweenRises);
            InventoryController::Money.SetValue(InventoryController::Money.Value() + 10);
        }
        watch(3);
        EXPECT_GT(largest, size);
        // Overlapping pops must not add up: the peak stays within one scaleToAddOnClick of the
        // resting size, with a little slack for float rounding.
        EXPECT_LE(largest, size + money->scaleToAddOnClick + 1e-4f);
        watch(12);
        EXPECT_NEAR(money->image->transform()->localScale().x, size, 1e-4f);
        // A further second shows that the icon stays at its size, with no late pop or drift.
        RunFor(1.0f);
        EXPECT_NEAR(money->image->transform()->localScale().x, size, 1e-4f);
    }
}

TEST_F(HudCounter, FullBannerOnlyWhileTheTankHasNoRoom) {
    auto* banner = Make("Full")->AddComponent<engine::RectTransform>();
    auto* o = Make("Oil");
    o->SetActive(false);
    // Wired by hand, because the banner has to be in place before the object is switched on.
    auto* oil = o->AddComponent<OilText>();
    oil->textLabel = Make("Label")->AddComponent<engine::Text>();
    oil->fullPanel = banner;
    o->SetActive(true);
    Step(1);
    EXPECT_FALSE(banner->gameObject()->activeSelf());

    InventoryController::Oil.MutableValue() = {99.5, 0, 0};  // 0.5 of room left: full
    InventoryController::Oil.InvokeUpdate();
    RunFor(0.3f);
    EXPECT_FALSE(oil->isFullOil);  // not before the count ends
    RunFor(0.4f);
    EXPECT_TRUE(oil->isFullOil);
    EXPECT_TRUE(banner->gameObject()->activeSelf());

    InventoryController::Oil.MutableValue() = {98, 0, 0};
    InventoryController::Oil.InvokeUpdate();
    Step(1);
    // The flag drops on the first frame after the fall, while the banner is checked after the
    // count has had time to finish.
    EXPECT_FALSE(oil->isFullOil);
    RunFor(0.7f);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
}

}  // namespace economy_test
