/*
 * Checks gems from a pickup in the world to the counters on screen. GemPickup places or throws
 * GemDropped objects, moves the player onto them and reads InventoryController::Gems. GemList
 * feeds counts into the same store and watches how ListGemValue sorts, grows, pops and hides its
 * lines. Both depend on timing, so the run times are chosen to land before, during or after a
 * delay or an animation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "economy/CounterText.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/ui/RectTransform.h"
#include "game/GameCoreFixture.h"
#include "game/GemDropped.h"
#include "game/InventoryController.h"
#include "game/ListGemValue.h"
#include "toolkit/Helper.h"

namespace game_test {

using engine::Vector3;

// Starts with a gem store of three empty kinds, so valid kinds are 0 to 2.
class GemPickup : public GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        InventoryController::Gems.SetValue({0, 0, 0});
    }
    GemDropped* MakePickup(Vector3 at, int kind) {
        auto* o = Make("Gem");
        // The object stays inactive until its trigger and gem kind are set, so the pickup wakes
        // with its final values.
        o->SetActive(false);
        o->transform()->SetPosition(at);
        auto* trigger = o->AddComponent<engine::SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = 0.3f;
        auto* gem = o->AddComponent<GemDropped>();
        gem->_indexGem = kind;
        o->SetActive(true);
        return gem;
    }
};

TEST_F(GemPickup, TakenOnlyAfterTheDelayAndFliesToWhereTheCharacterStood) {
    PlayerController* player = MakeFloatingPlayer({10, 0, 0});
    // A Ptr tests false once its object is destroyed, which is how the end of the flight is seen.
    // A raw pointer would dangle there.
    const engine::Ptr<GemDropped> gem = MakePickup({0, 0, 0}, 1);
    RunFor(1.0f);
    player->transform()->SetPosition({0, 0, 0});  // touched too early
    // The touch lasts from 1.0 to 1.3 s, wholly inside the 1.5 s delay.
    RunFor(0.3f);
    EXPECT_EQ(InventoryController::Gems.Value()[1], 0);
    EXPECT_NEAR(gem->transform()->position().magnitude(), 0, 1e-4f) << "an early touch does not move it";

    player->transform()->SetPosition({10, 0, 0});
    RunFor(0.4f);  // past 1.5 s: a new touch takes it
    player->transform()->SetPosition({0, 0, 0.1f});
    // The physics needs a step to report the touch, so the character must stay in the trigger for
    // a moment before it leaves.
    Step(2);
    player->transform()->SetPosition({-10, 0, 0});  // walks off at once
    RunFor(0.25f);
    ASSERT_TRUE(gem);
    // The character is already at x -10, so a gem that followed it would be far from here. The 0.2
    // allows for the last bit of flight still to come.
    EXPECT_LT((gem->transform()->position() - Vector3{0, 1, 0.1f}).magnitude(), 0.2f) << "towards the touch point plus up";
    RunFor(0.1f);
    EXPECT_FALSE(gem) << "destroyed on arrival";
    EXPECT_EQ(InventoryController::Gems.Value(), (std::vector<int>{0, 1, 0}));
}

TEST_F(GemPickup, KindOutsideTheStoreIsLoggedAndCountsNothing) {
    MakeFloatingPlayer({10, 0, 0});
    // Kind 7 is outside the store's three entries. The pickup is still taken and destroyed, but it
    // must not write past the end of the counts or make them grow.
    const engine::Ptr<GemDropped> gem = MakePickup({0, 0, 0}, 7);
    RunFor(1.6f);
    PlayerController::Object()->transform()->SetPosition({0, 0, 0});
    RunFor(0.5f);
    EXPECT_FALSE(gem);
    EXPECT_EQ(InventoryController::Gems.Value(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(log.Contains("gem kind 7 is not in the gem store"));
}

TEST_F(GemPickup, HitThrowsOnePickupPerKindThatKeepsGems) {
    // The prefabs are written to a temporary content folder, so the test does not depend on the
    // game's own assets. The three files differ only in their name and _indexGem.
    testing_support::TempFolder content;
    engine::AssetDatabase::SetContentRoot(content.path());
    std::filesystem::create_directories(content.path() / "prefabs");
    for (int kind : {0, 1, 2})
        std::ofstream(content.path() / ("prefabs/gem" + std::to_string(kind) + ".json"))
            << R"({"objects": [{"id": 1, "name": "Gem)" << kind
            << R"(", "components": [{"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.3}},
               {"type": "GemDropped", "fields": {"_indexGem": )" << kind << "}}]}]}";
    PlayerController* player = MakeFloatingPlayer({3, -10, 0});
    for (int kind : {0, 1, 2}) {
        std::string error;
        auto* tpl = engine::AssetDatabase::LoadPrefab("prefabs/gem" + std::to_string(kind) + ".json", error);
        ASSERT_NE(tpl, nullptr) << error;
        // Added in kind order, so a template's place in _gemsDropped equals the kind it throws.
        player->_gemsDropped.emplace_back(tpl->GetComponent<GemDropped>());
    }
    InventoryController::Gems.SetValue({10, 5, 1});  // the last kind always runs out
    player->TakeDamage({3, -10, 0.4f});
    const auto thrown = engine::FindObjectsOfType<GemDropped>();
    // Kinds 0 and 1 still have gems after the hit and throw one pickup each. Kind 2 had a single
    // gem and is left with none, so it throws nothing.
    ASSERT_EQ(thrown.size(), 2u);
    EXPECT_EQ(thrown[0]->_indexGem, 0);
    EXPECT_EQ(thrown[1]->_indexGem, 1);
    // Read after the hit, so the last check measures only the pickup and does not depend on how
    // many gems the hit cost.
    const int left0 = InventoryController::Gems.Value()[0];
    // The pickups land beside the character; after its knock-back it steps off, and back once they
    // are takeable.
    RunFor(0.4f);
    player->transform()->SetPosition({20, -10, 0});
    // 0.4 and 1.3 s together make 1.7 s since the throw, past the 1.5 s delay.
    RunFor(1.3f);
    player->transform()->SetPosition(thrown[0]->transform()->position());
    RunFor(0.5f);
    EXPECT_EQ(InventoryController::Gems.Value()[0], left0 + 1);
}

// Builds a panel with three lines, each with its own icon and text, and a single GemText counter
// that takes its place when the list is off.
class GemList : public GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        flags->isListGem = true;
        InventoryController::Gems.SetValue({0, 0, 0});
        auto* o = Make("GemList");
        // The panel stays inactive until its lines, sprites and counter are in place. The tests
        // then call InitPanel themselves, so they can set flags and gem counts first.
        o->SetActive(false);
        list = o->AddComponent<ListGemValue>();
        list->group = o->AddComponent<engine::VerticalLayoutGroup>();
        // A pop that grows and comes back.
        list->animationCurve = engine::AnimationCurve{engine::Keyframe{0, 0}, engine::Keyframe{0.5f, 1}, engine::Keyframe{1, 0}};
        for (int i = 0; i < 3; ++i) {
            sprites.push_back(std::make_unique<engine::Sprite>());
            list->gemSprites.emplace_back(sprites.back().get());
            GemUI line;
            line.Rect = Make("Line")->AddComponent<engine::RectTransform>();
            line.Rect->sizeDelta = {200, 40};
            line.Image = Make("Icon")->AddComponent<engine::Image>();
            // A resting scale other than 1 shows that the pop works from the icon's own scale and
            // returns to it.
            line.Image->transform()->SetLocalScale(Vector3::one() * 0.8f);
            line.Value = Make("Value")->AddComponent<engine::Text>();
            list->items.push_back(line);
        }
        auto* counter = Make("GemText");
        counter->SetActive(false);
        list->defaultGemText = counter->AddComponent<GemText>();
        o->SetActive(true);
    }
    // Replaces the counts in place and then raises the update in a separate call, which is what
    // makes an initialised panel re-sort its lines.
    void SetGems(std::vector<int> gems) {
        InventoryController::Gems.MutableValue() = std::move(gems);
        InventoryController::Gems.InvokeUpdate();
    }
    bool LineShown(int i) const { return list->items[i].Rect->gameObject()->activeSelf(); }
    engine::Sprite* Icon(int i) const { return list->items[i].Image->sprite.get(); }

    ListGemValue* list = nullptr;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
};

TEST_F(GemList, OffInItsCohortTheSingleCounterShows) {
    // Turned off before InitPanel, which decides there between the list and the single counter.
    flags->isListGem = false;
    list->InitPanel();
    EXPECT_FALSE(list->gameObject()->activeSelf());
    EXPECT_TRUE(list->defaultGemText->gameObject()->activeSelf());
}

TEST_F(GemList, EmptyKindsHideAndAFirstGemGrowsItsLineWhileCounting) {
    list->InitPanel();
    EXPECT_FALSE(list->defaultGemText->gameObject()->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(LineShown(i)) << i;
    // The size and icon scale at start-up are kept as the targets for later animations. Without
    // them, a line that had shrunk to 0 would not know to grow back to 40.
    EXPECT_EQ(list->items[0].initialScale, (engine::Vector2{200, 40}));
    EXPECT_FLOAT_EQ(list->items[0].initialScaleImage, 0.8f);

    SetGems({0, 40, 0});
    // Sorted by count: the two empty kinds first, so kind 1 sits on the last line.
    EXPECT_EQ(Icon(0), sprites[0].get());
    EXPECT_EQ(Icon(1), sprites[2].get());
    EXPECT_EQ(Icon(2), sprites[1].get());
    EXPECT_TRUE(LineShown(2));
    EXPECT_FALSE(LineShown(0));
    // The line opens at height 0. After about 0.1 s its height is between 5 and 35 and its count
    // between 0 and 40, and 0.5 s later both have arrived.
    EXPECT_FLOAT_EQ(list->items[2].Rect->sizeDelta.y, 0);
    Step(2);
    EXPECT_GT(list->items[2].Image->transform()->localScale().x, 0.8f) << "a gain pops the icon";
    RunFor(0.1f);
    EXPECT_GT(list->items[2].Rect->sizeDelta.y, 5);
    EXPECT_LT(list->items[2].Rect->sizeDelta.y, 35);
    EXPECT_GT(list->items[2].lastValue, 0);
    EXPECT_LT(list->items[2].lastValue, 40);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(list->items[2].Rect->sizeDelta.y, 40);
    EXPECT_EQ(list->items[2].Value->text, Helper::ToShortView(40.0));
    EXPECT_NEAR(list->items[2].Image->transform()->localScale().x, 0.8f, 1e-3f);
}

TEST_F(GemList, ReorderingSwapsIconsAndALossCountsDownOrHidesAtOnce) {
    // Sorted by rising count, 5, 9 and 0 give the order kind 2, kind 0, kind 1, so the empty kind
    // takes the first line and the largest count the last.
    SetGems({5, 9, 0});
    list->InitPanel();
    RunFor(0.6f);
    EXPECT_EQ(Icon(1), sprites[0].get());
    EXPECT_EQ(Icon(2), sprites[1].get());

    SetGems({5, 3, 0});  // kind 1 falls below kind 0: the lines swap kinds
    EXPECT_EQ(Icon(1), sprites[1].get());
    EXPECT_EQ(Icon(2), sprites[0].get());
    EXPECT_FLOAT_EQ(list->items[1].Image->transform()->localScale().x, 0.8f) << "a loss does not pop";
    RunFor(0.6f);
    EXPECT_EQ(list->items[1].Value->text, Helper::ToShortView(3.0));
    EXPECT_EQ(list->items[2].Value->text, Helper::ToShortView(5.0));

    // Kinds 1 and 2 are both empty now and fill the first two lines, which leaves kind 0 alone on
    // the last.
    SetGems({5, 0, 0});
    EXPECT_FALSE(LineShown(1)) << "below 1: hidden at once";
    EXPECT_TRUE(LineShown(2));
}

TEST_F(GemList, MoreKindsThanLinesIsLoggedAndShowsWhatFits) {
    list->InitPanel();
    SetGems({1, 2, 3, 4});
    RunFor(0.6f);
    EXPECT_TRUE(log.Contains("4 gem kinds but 3 lines"));
    // The last line shows 3 and not 4: the fourth kind is left out before sorting, so it does not
    // push a smaller count off the list.
    EXPECT_EQ(list->items[2].Value->text, Helper::ToShortView(3.0));
}

}  // namespace game_test
