/*
 * Checks that quest progress is written to a JSON data file and picked up by the next start. Build
 * makes a world with two quests, and Restart replaces it with a new one that reads the same file.
 * Records belong to quests by position in the container's list, as the "Quest" text is the same in
 * both. A file that does not fit must still leave the slot with a quest.
 */
#include "engine/core/DataFiles.h"
#include "game/EventsJsonSaver.h"
#include "progression/GetDownMineQuest.h"
#include "progression/QuestFixture.h"
#include "progression/SellOilQuest.h"

namespace progression_test {

class QuestSaver : public QuestFixture {
protected:
    // Two quests in one slot, saved in that order.
    void Build() {
        a = MakeQuest<GetDownMineQuest>(TypeQuest::GetDownMine, 5);
        b = MakeQuest<SellOilQuest>(TypeQuest::SellOil, 5);
        slot = MakeSlot(TypeActiveDailyQuest::Simple, {a, b});
        MakeContainer(slot, nullptr, nullptr, {a, b});
        ActivateAll();
        Step();
    }
    // A later run: a fresh world over the same data folder.
    void Restart() {
        // The old world must be gone before the next is made; assigning directly would construct
        // the second while the first still lives. Build then points a, b and slot at new objects,
        // so pointers kept from before are dead.
        world.reset();
        world = std::make_unique<engine::World>();
        configs.clear();
        Build();
    }
    // A missing file and an empty one both read as "".
    static std::string File() { return engine::DataFiles::ReadText(QuestsSaver::kFileName).value_or(""); }

    DailyQuest *a = nullptr, *b = nullptr;
    ActiveQuest* slot = nullptr;
};

TEST_F(QuestSaver, SavesOnTheSharedEventAndRestoresInTheNextRun) {
    Build();
    ASSERT_EQ(slot->CurrentQuest(), a);
    // Completes a and marks it received, so the redraw below has something to reset: in the saved
    // text a keeps just IsPrevious, with its counter back at 0.
    a->GoalQuest()->NextGoal(5);
    a->IsReceive(true);
    slot->RegenerateActiveQuest();  // b is current now, a marked as drawn
    b->GoalQuest()->NextGoal(3);
    EventsJsonSaver::CallOnSave();
    EXPECT_EQ(File(),
              "{\"Items\":[{\"Quest\":\"Default\",\"IsActive\":false,\"IsPrevious\":true,\"IsComplete\":false,"
              "\"IsReceive\":false,\"CurrentGoal\":0},{\"Quest\":\"Default\",\"IsActive\":true,\"IsPrevious\":true,"
              "\"IsComplete\":false,\"IsReceive\":false,\"CurrentGoal\":3}]}");

    Restart();  // the slot was disabled with the old world: this start restores
    EXPECT_EQ(slot->CurrentQuest(), b);
    EXPECT_EQ(b->GoalQuest()->CurrentGoal(), 3);
    EXPECT_TRUE(a->IsPrevious());
    EXPECT_FALSE(a->IsActive());
}

TEST_F(QuestSaver, SavesOnPauseAndFocusLossOnly) {
    Build();
    saver->OnApplicationPause(false);
    saver->OnApplicationFocus(true);
    EXPECT_EQ(File(), "");
    saver->OnApplicationPause(true);
    EXPECT_NE(File(), "");
    // Blanked so that the write on focus loss can be told from the one on pause.
    engine::DataFiles::WriteTextAtomic(QuestsSaver::kFileName, "");
    saver->OnApplicationFocus(false);
    EXPECT_NE(File(), "");
}

TEST_F(QuestSaver, UnreadableOrShortFileGivesFreshQuests) {
    const struct {
        const char* name;
        const char* text;
        // True where the saved state is used. Fields of a wrong type fall back to defaults one by
        // one, so the second record still restores b with 2. One record for two quests makes the
        // whole file unusable.
        bool bRestored;
    } rows[] = {
        {"garbage", "{\"Items\":[{\"IsAct", false},
        {"empty object", "{}", false},
        {"items not a list", "{\"Items\":7}", false},
        {"wrong field types", "{\"Items\":[{\"IsActive\":\"yes\",\"CurrentGoal\":\"x\"},{\"IsActive\":true,\"CurrentGoal\":2}]}", true},
        {"fewer records", "{\"Items\":[{\"IsActive\":false}]}", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        engine::PlayerPrefs::SetInt(ActiveQuest::kFirstOpenKey, 1);
        // Destroying the previous row's world must not save, or this text would be overwritten
        // before it is read.
        engine::DataFiles::WriteTextAtomic(QuestsSaver::kFileName, row.text);
        Restart();
        // Every slot still has a quest: the saved one, or a fresh draw.
        ASSERT_NE(slot->CurrentQuest(), nullptr);
        if (row.bRestored) {
            EXPECT_EQ(slot->CurrentQuest(), b);
            EXPECT_EQ(b->GoalQuest()->CurrentGoal(), 2);
            EXPECT_FALSE(a->IsActive());
        } else {
            // A fresh draw takes a, the first in the slot, and leaves b untouched.
            EXPECT_EQ(slot->CurrentQuest(), a);
            EXPECT_EQ(b->GoalQuest()->CurrentGoal(), 0);
            EXPECT_FALSE(b->IsPrevious() || b->IsComplete());
        }
    }
}

}  // namespace progression_test
