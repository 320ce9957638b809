#pragma once
#include "toolkit/Singleton.h"

enum class TypeQuest : int {
    OilPump = 0, Teleport = 1, NextLevel = 2, GetDownMine = 3, SellOil = 4, UpgradePick = 5, UpgradeBalon = 6,
    BuyFloor = 7, BuySkin = 8, UpgradeBigPump = 9, SellGems = 10, MineOil = 11, MineGems = 12, MineAllOil = 13,
    MoveToLastFloor = 14,
};

class GoalQuest {
public:
    void NextGoal(float amount);
};

struct DailyQuestConfig {
    ::TypeQuest TypeQuest = ::TypeQuest::OilPump;
};

class DailyQuest {
public:
    const DailyQuestConfig& GetDailyQuestConfig() const { return config; }
    GoalQuest& GetGoalQuest() { return goal; }

private:
    DailyQuestConfig config;
    GoalQuest goal;
};

class ActiveDailyQuest {
public:
    DailyQuest* CurrentQuest() { return nullptr; }
};

// The three daily-quest slots.
class ContainerDailyQuests : public Singleton<ContainerDailyQuests> {
public:
    ActiveDailyQuest* SimpleActiveQuest() { return nullptr; }
    ActiveDailyQuest* MediumActiveQuest() { return nullptr; }
    ActiveDailyQuest* HeavyActiveQuest() { return nullptr; }
};
