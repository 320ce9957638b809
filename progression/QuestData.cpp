/*
 * Registers the quest record's fields under the names given here; QuestsSaver loads and saves
 * records of this type.
 */
#include "progression/QuestData.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(QuestData) {
    type.Field("Quest", &QuestData::Quest)
        .Field("IsActive", &QuestData::IsActive)
        .Field("IsPrevious", &QuestData::IsPrevious)
        .Field("IsComplete", &QuestData::IsComplete)
        .Field("IsReceive", &QuestData::IsReceive)
        .Field("CurrentGoal", &QuestData::CurrentGoal);
}
