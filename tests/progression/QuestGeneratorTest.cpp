/*
 * Checks which quest a slot draws next and what becomes of the one it replaces. A draw takes the
 * first candidate in list order that is eligible and not marked as previous, then marks it. When
 * all eligible ones are marked, their marks are cleared and the pass starts again.
 * RegenerateActiveQuest resets the outgoing quest before the new one becomes active. On a slot's
 * start, the first-open key decides between a draw and a restore.
 */
#include "progression/GetDownMineQuest.h"
#include "progression/SellOilQuest.h"
#include "progression/TeleportQuest.h"
#include "progression/UpgradePickQuest.h"
#include "progression/QuestFixture.h"

namespace progression_test {

class QuestGenerator : public QuestFixture {};

TEST_F(QuestGenerator, RotatesThroughEligibleCandidatesAndResetsTheOutgoingQuest) {
    auto* a = MakeQuest<GetDownMineQuest>(TypeQuest::GetDownMine);
    auto* b = MakeQuest<SellOilQuest>(TypeQuest::SellOil);
    auto* c = MakeQuest<UpgradePickQuest>(TypeQuest::UpgradePick);
    auto* slot = MakeSlot(TypeActiveDailyQuest::Simple, {a, b, c});
    ActivateAll();
    Step();
    ASSERT_EQ(slot->CurrentQuest(), a);
    EXPECT_TRUE(a->IsActive() && a->IsPrevious());

    // Five steps on a goal of three: going past the maximum still completes the quest.
    a->GoalQuest()->NextGoal(5);
    ASSERT_TRUE(a->IsComplete());
    a->IsReceive(true);
    int notified = 0;
    slot->EventsActiveQuest().OnUpdateQuest.AddListener([&] { ++notified; });

    std::vector<DailyQuest*> drawn;
    for (int i = 0; i < 4; ++i) {
        slot->RegenerateActiveQuest();
        drawn.push_back(slot->CurrentQuest());
    }
    // The first draw has already used a, so b and c finish the pass. The marks are then cleared,
    // and a and b open the next one.
    EXPECT_EQ(drawn, (std::vector<DailyQuest*>{b, c, a, b}));
    EXPECT_EQ(notified, 4);
    // a was reset when it went out, and its goal with it; only b is active now.
    EXPECT_FALSE(a->IsComplete() || a->IsReceive() || a->IsActive());
    EXPECT_EQ(a->GoalQuest()->CurrentGoal(), 0);
    EXPECT_FALSE(c->IsActive());
    EXPECT_TRUE(b->IsActive());
}

TEST_F(QuestGenerator, SingleEligibleCandidateIsDrawnAtEveryDraw) {
    auto* only = MakeQuest<GetDownMineQuest>(TypeQuest::GetDownMine);
    auto* never = MakeQuest<TeleportQuest>(TypeQuest::Teleport);  // no home stone
    // The ineligible quest stands first, so the draw has to pass over it.
    auto* slot = MakeSlot(TypeActiveDailyQuest::Simple, {never, only});
    ActivateAll();
    Step();
    // Each round checks the draw made before it, the first one the draw of the slot's start. The
    // lone candidate is reset and drawn again, so it must end up active.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slot->CurrentQuest(), only);
        EXPECT_TRUE(only->IsActive());
        slot->RegenerateActiveQuest();
    }
    // Being passed over is not being drawn, so it gets no mark.
    EXPECT_FALSE(never->IsPrevious());
}

TEST_F(QuestGenerator, IneligibleQuestKeepsItsMarkWhenThePassRestarts) {
    // Set before the slot starts, or the first draw would skip the stone quest.
    InventoryController::TeleportStone.SetValue(true);
    auto* stone = MakeQuest<TeleportQuest>(TypeQuest::Teleport);
    auto* lift = MakeQuest<GetDownMineQuest>(TypeQuest::GetDownMine);
    auto* slot = MakeSlot(TypeActiveDailyQuest::Simple, {stone, lift});
    ActivateAll();
    Step();
    ASSERT_EQ(slot->CurrentQuest(), stone);
    slot->RegenerateActiveQuest();
    ASSERT_EQ(slot->CurrentQuest(), lift);

    // The stone quest is not eligible now: the pass restarts over lift only, stone keeps its mark.
    InventoryController::TeleportStone.SetValue(false);
    slot->RegenerateActiveQuest();
    EXPECT_EQ(slot->CurrentQuest(), lift);
    EXPECT_TRUE(stone->IsPrevious());

    // Eligible again but still marked: lift's pass restarts once more, and clears stone's mark with it.
    InventoryController::TeleportStone.SetValue(true);
    slot->RegenerateActiveQuest();
    EXPECT_EQ(slot->CurrentQuest(), stone);
}

// When nothing can be drawn the slot keeps its pointer, but the outgoing quest has been reset
// already: its progress goes from 2 to 0 and it is inactive.
TEST_F(QuestGenerator, DrawWithoutEligibleCandidateKeepsTheOutgoingQuest) {
    InventoryController::TeleportStone.SetValue(true);
    auto* stone = MakeQuest<TeleportQuest>(TypeQuest::Teleport);
    auto* slot = MakeSlot(TypeActiveDailyQuest::Simple, {stone});
    ActivateAll();
    Step();
    stone->GoalQuest()->NextGoal(2);
    InventoryController::TeleportStone.SetValue(false);
    slot->RegenerateActiveQuest();
    EXPECT_EQ(slot->CurrentQuest(), stone);
    EXPECT_FALSE(stone->IsActive());
    EXPECT_EQ(stone->GoalQuest()->CurrentGoal(), 0);
}

TEST_F(QuestGenerator, LaterStartsRestoreTheActiveQuest) {
    auto* a = MakeQuest<GetDownMineQuest>(TypeQuest::GetDownMine);
    auto* b = MakeQuest<SellOilQuest>(TypeQuest::SellOil);
    // These flags and the key play the part of a loaded save. A draw would have taken a, first in
    // the list and unmarked, so getting b proves the restore.
    b->IsActive(true);
    b->IsPrevious(true);
    engine::PlayerPrefs::SetInt(ActiveQuest::kFirstOpenKey, 1);
    auto* slot = MakeSlot(TypeActiveDailyQuest::Simple, {a, b});
    ActivateAll();
    Step();
    EXPECT_EQ(slot->CurrentQuest(), b);
    EXPECT_FALSE(a->IsActive());
}

// A restore that finds no active quest logs it and falls back to a draw, so the slot is not left
// empty.
TEST_F(QuestGenerator, RestoreWithoutSavedQuestDrawsOne) {
    auto* a = MakeQuest<GetDownMineQuest>(TypeQuest::GetDownMine);
    engine::PlayerPrefs::SetInt(ActiveQuest::kFirstOpenKey, 1);
    auto* slot = MakeSlot(TypeActiveDailyQuest::Simple, {a});
    ActivateAll();
    Step();
    EXPECT_EQ(slot->CurrentQuest(), a);
    EXPECT_TRUE(log.Contains("no saved current quest"));
}

TEST_F(QuestGenerator, DisabledSlotMarksLaterStartsAsRestores) {
    auto* slot = MakeSlot(TypeActiveDailyQuest::Simple, {MakeQuest<GetDownMineQuest>(TypeQuest::GetDownMine)});
    ActivateAll();
    Step();
    // The first start does not set the key itself; switching the slot off does, and the next start
    // then restores.
    EXPECT_FALSE(ActiveQuest::GetBool(ActiveQuest::kFirstOpenKey));
    slot->gameObject()->SetActive(false);
    EXPECT_TRUE(ActiveQuest::GetBool(ActiveQuest::kFirstOpenKey));
}

}  // namespace progression_test
