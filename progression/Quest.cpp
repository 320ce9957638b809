/*
 * Registers the quest base together with its link to the goal.
 */
#include "progression/Quest.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/GoalQuest.h"

ISLE_TYPE(Quest) { type.Base<engine::Behaviour>().Field("goalQuest", &Quest::goalQuest); }
