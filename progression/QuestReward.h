#pragma once

class DailyQuestConfig;

// The rewards of the three quest tiers.
class QuestReward {
public:
    // Money of a Simple quest: half of the balloon and pick row costs, both at the balloon's next level.
    static double SimpleMoney();
    static void ReceiveSimple();
    // Gems of kind IndexGem grow by CountReward.
    static void ReceiveMedium(const DailyQuestConfig* config);
    // A booster pickup dropped beside the player.
    static void ReceiveHeavy();
};
