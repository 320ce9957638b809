#include "progression/ContainerDailyQuests.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(ContainerDailyQuests) { type.Base<engine::Behaviour>(); }

void GoalQuest::NextGoal(float) {}
