/*
 * Registers the config reference on top of the fields of Quest.
 */
#include "progression/DailyQuest.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(DailyQuest) { type.Base<Quest>().Field("dailyQuestConfig", &DailyQuest::dailyQuestConfig); }
