/*
 * Registers the counter type with its base and adds no behaviour.
 */
#include "progression/OilPumpGoalQuest.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(OilPumpGoalQuest) { type.Base<GoalQuest>(); }
