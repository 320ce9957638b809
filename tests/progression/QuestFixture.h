/*
 * Builds quests, slots, their container and oil pumps in code for the tests derived from it.
 * Quests and slots are created switched off and queued, so their links can be set before they
 * wake. MakeContainer switches its own object on at once, so calling it before ActivateAll has the
 * saver up ahead of the slots. ActivateAll then wakes the queue in the order of creation.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/OilPumpTrigger.h"
#include "game/GameCoreFixture.h"
#include "game/InventoryController.h"
#include "progression/ActiveQuest.h"
#include "progression/ContainerDailyQuests.h"
#include "progression/DailyQuest.h"
#include "progression/DailyQuestConfig.h"
#include "progression/GeneratorQuest.h"
#include "progression/GoalQuest.h"
#include "progression/QuestsSaver.h"
#include "progression/TimeUpdaterDailyQuests.h"

namespace progression_test {

// Quests, slots and the container built from code; the clock of the reset timer is under the test's control.
class QuestFixture : public game_test::GameCoreFixture {
public:
    using Clock = TimeUpdaterDailyQuests::Clock;

    void SetUp() override {
        GameCoreFixture::SetUp();
        InventoryController::BuildStores();
        now = Clock::from_time_t(1'800'000'000);
        // Reads `now` at each call, so a test moves the time by assigning to it.
        TimeUpdaterDailyQuests::UtcNow = [this] { return now; };
    }
    void TearDown() override {
        GameCoreFixture::TearDown();
        // The test's clock refers to this fixture, so it must be replaced before the fixture is
        // gone. The base teardown runs first and can still ask for the time.
        TimeUpdaterDailyQuests::UtcNow = [] { return Clock::now(); };
    }

    template <class Kind, class Goal = GoalQuest>
    Kind* MakeQuest(TypeQuest type, int maxGoal = 3, int countReward = 0, int indexGem = 0) {
        // Configs are held by pointer so that their addresses stay good as the list grows; quests
        // and goals keep pointing at them.
        auto& config = configs.emplace_back(std::make_unique<DailyQuestConfig>());
        config->typeQuest = type;
        config->_maxGoal = maxGoal;
        config->_countReward = countReward;
        config->_indexGem = indexGem;
        auto* o = Make("Quest" + std::to_string(configs.size()));
        o->SetActive(false);
        auto* quest = o->AddComponent<Kind>();
        auto* goal = o->AddComponent<Goal>();
        quest->dailyQuestConfig = config.get();
        quest->goalQuest = goal;
        // Quest and goal share one config, so both work from the same maximum.
        goal->_dailyQuestConfig = config.get();
        inactive.push_back(o);
        return quest;
    }

    ActiveQuest* MakeSlot(TypeActiveDailyQuest tier, const std::vector<DailyQuest*>& candidates) {
        auto* o = Make("Slot");
        o->SetActive(false);
        auto* generator = o->AddComponent<GeneratorQuest>();
        // The order given here is the order in which the generator tries the candidates.
        for (auto* q : candidates) generator->_dailyQuests.emplace_back(q);
        auto* slot = o->AddComponent<ActiveQuest>();
        slot->_generatorQuest = generator;
        slot->typeActiveDailyQuest = tier;
        inactive.push_back(o);
        return slot;
    }

    // The container with its reset timer and the saver over `saved` (all quests when empty).
    ContainerDailyQuests* MakeContainer(ActiveQuest* simple, ActiveQuest* medium, ActiveQuest* heavy,
                                        const std::vector<DailyQuest*>& saved = {}) {
        auto* o = Make("Quests");
        o->SetActive(false);
        auto* container = o->AddComponent<ContainerDailyQuests>();
        container->_simpleActiveQuest = simple;
        container->_mediumActiveQuest = medium;
        container->_heavyActiveQuest = heavy;
        // A tier passed as null stays out of the list, so a test can build just the slots it
        // needs.
        for (auto* s : {simple, medium, heavy})
            if (s) container->_activeQuests.emplace_back(s);
        timer = o->AddComponent<TimeUpdaterDailyQuests>();
        saver = o->AddComponent<QuestsSaver>();
        for (auto* q : saved) saver->_quests.emplace_back(q);
        // The saver comes first so the slots restore from loaded flags.
        o->SetActive(true);
        return container;
    }

    // Quests made before their slot also wake before it, so the slot finds its candidates ready.
    // The queue is emptied so that a later call wakes only what was made since.
    void ActivateAll() {
        for (auto* o : inactive) o->SetActive(true);
        inactive.clear();
    }

    OilPumpTrigger* MakePump(double stock, double capacity = 100) {
        auto* o = Make("Pump");
        o->SetActive(false);
        auto* pump = o->AddComponent<OilPumpTrigger>();
        pump->maxCountOil = capacity;
        pump->isBought = true;
        o->SetActive(true);
        // The stock is set after the pump is up, so nothing done on waking can replace it; the
        // capacity must be there before.
        pump->countOil = stock;
        return pump;
    }

    Clock::time_point now;
    TimeUpdaterDailyQuests* timer = nullptr;
    QuestsSaver* saver = nullptr;
    // Owns the configs, while `inactive` only lists objects still waiting to be switched on.
    std::vector<std::unique_ptr<DailyQuestConfig>> configs;
    std::vector<engine::GameObject*> inactive;
};

}  // namespace progression_test
