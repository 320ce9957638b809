/*
 * Plain record that QuestsSaver fills from a quest and applies back to it.
 */
#pragma once
#include <string>

// One quest's saved state.
struct QuestData {
    std::string Quest = "Default";
    bool IsActive = false;
    bool IsPrevious = false;
    bool IsComplete = false;
    bool IsReceive = false;
    int CurrentGoal = 0;
};
