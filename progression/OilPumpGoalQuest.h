#pragma once
#include "progression/GoalQuest.h"

// The OilPump quest's counter; the same as any counter.
class OilPumpGoalQuest : public GoalQuest {};
