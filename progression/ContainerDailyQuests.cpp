#include "progression/ContainerDailyQuests.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "progression/TimeUpdaterDailyQuests.h"

ISLE_TYPE(ContainerDailyQuests) {
    type.Base<engine::Behaviour>()
        .Field("_simpleActiveQuest", &ContainerDailyQuests::_simpleActiveQuest)
        .Field("_mediumActiveQuest", &ContainerDailyQuests::_mediumActiveQuest)
        .Field("_heavyActiveQuest", &ContainerDailyQuests::_heavyActiveQuest)
        .Field("_activeQuests", &ContainerDailyQuests::_activeQuests);
}

void ContainerDailyQuests::Start() { _timeUpdaterDailyQuests = GetComponent<::TimeUpdaterDailyQuests>(); }
