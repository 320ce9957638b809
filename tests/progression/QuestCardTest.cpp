/*
 * Drives a quest card from its first drawing to the payment of the reward, and checks when the
 * daily button shows. Build makes a slot with one quest, its container and a card whose model
 * names the slot's tier. Progress is made on the quest's goal and the test then calls the slot's
 * update event to redraw the card. The controller pays the reward into the money store. The card
 * tests must call Build first, as the pointers are null until then.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ABSettings.h"
#include "game/SaveDataManager.h"
#include "progression/ControllerQuest.h"
#include "progression/DailyButton.h"
#include "progression/GetDownMineQuest.h"
#include "progression/ModelQuest.h"
#include "progression/QuestFixture.h"
#include "progression/ViewQuest.h"

namespace progression_test {

class QuestCard : public QuestFixture {
protected:
    void Build() {
        // The next upgrades cost 1000 and 501, whose mean is 750.5. The odd price gives the reward
        // a fraction, which tells the amount shown from the amount paid.
        balon->Upgrade = {{0, 0}, {1000, 0}};
        pick->Upgrade = {{0, 0}, {501, 0}};
        quest = MakeQuest<GetDownMineQuest>(TypeQuest::GetDownMine, 4);
        slot = MakeSlot(TypeActiveDailyQuest::Simple, {quest});
        MakeContainer(slot, nullptr, nullptr);
        auto* card = Make("Card");
        // Off until the view has all its parts.
        card->SetActive(false);
        card->AddComponent<ModelQuest>()->typeActiveDailyQuest = TypeActiveDailyQuest::Simple;
        view = card->AddComponent<ViewQuest>();
        controller = card->AddComponent<ControllerQuest>();
        view->_progressQuestText = Part<engine::Text>("Progress");
        view->_rewardCountText = Part<engine::Text>("Amount");
        view->_rewardText = Part<engine::Text>("Caption");
        view->_receiveBtn = Part<engine::Button>("Receive");
        view->_progressQuestSlider = Part<engine::Slider>("Slider");
        ActivateAll();
        card->SetActive(true);  // the card comes up with the scene, before the slot draws
        RunFor(0.5f);
    }
    template <class T>
    T* Part(const char* name) {
        // Each part gets an object of its own, so the view can hide one without the others.
        return Make(name)->AddComponent<T>();
    }
    static bool Shown(const engine::Component* c) { return c->gameObject()->activeSelf(); }

    DailyQuest* quest = nullptr;
    ActiveQuest* slot = nullptr;
    ViewQuest* view = nullptr;
    ControllerQuest* controller = nullptr;
};

TEST_F(QuestCard, ShowsProgressRewardAndReceivesOnce) {
    Build();
    EXPECT_EQ(view->_progressQuestText->text, "0/4");
    // The caption drops the fraction; the payment below keeps it.
    EXPECT_EQ(view->_rewardCountText->text, "+750");
    EXPECT_FALSE(Shown(view->_receiveBtn.get()));
    controller->ReceiveQuest();  // not complete: nothing paid
    EXPECT_DOUBLE_EQ(InventoryController::Money.Value(), 0.0);

    quest->GoalQuest()->NextGoal(4);
    slot->EventsActiveQuest().CallOnUpdateQuest();
    EXPECT_EQ(view->_progressQuestText->text, "4/4");
    EXPECT_TRUE(Shown(view->_receiveBtn.get()));
    EXPECT_FALSE(Shown(view->_rewardText.get()) || Shown(view->_rewardCountText.get()));

    controller->ReceiveQuest();
    // The second call finds the reward already received and pays nothing, so the money stays at
    // 750.5 and does not reach 1501.
    controller->ReceiveQuest();
    EXPECT_DOUBLE_EQ(InventoryController::Money.Value(), 750.5);
    EXPECT_TRUE(quest->IsReceive());
    EXPECT_FALSE(Shown(view->_receiveBtn.get()) || Shown(view->_rewardText.get()) || Shown(view->_rewardCountText.get()));
}

TEST_F(QuestCard, RefreshesOncePerDraw) {
    Build();
    // Refreshing the view must not subscribe it again, or each later draw would refresh the card
    // several times.
    const auto before = slot->EventsActiveQuest().OnUpdateQuest.Count();
    view->UpdateViewQuest();
    view->UpdateViewQuest();
    EXPECT_EQ(slot->EventsActiveQuest().OnUpdateQuest.Count(), before);
}

TEST_F(QuestCard, ButtonShowsFromTheThirdIsland) {
    const struct {
        bool flag;
        int island;
        bool shown;
    } rows[] = {{true, 3, true}, {true, 2, false}, {true, 1, false}, {false, 5, false}};
    // With the flag on, indexLevel 3 is the first in the table to show the button. With it off
    // even 5 does not.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.island);
        flags->_isDailyQuests = row.flag;
        SaveDataManager::GetSaveGameData().indexLevel = row.island;
        auto* button = Make("DailyButton")->AddComponent<DailyButton>();
        button->InitPanel();
        EXPECT_EQ(button->gameObject()->activeSelf(), row.shown);
    }
}

}  // namespace progression_test
