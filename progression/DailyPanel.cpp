/*
 * Rewrites the countdown text on enabling and on each frame, from the stored draw time plus the
 * timer's cooldown. The time is computed anew from the clock, so no remaining time is kept that
 * could drift. The refresh action goes straight to the slots and leaves the stored draw time
 * alone.
 */
#include "progression/DailyPanel.h"

#include <chrono>
#include <cstdio>

#include "engine/reflect/TypeRegistry.h"
#include "progression/ContainerDailyQuests.h"
#include "progression/TimeUpdaterDailyQuests.h"

ISLE_TYPE(DailyPanel) {
    type.Base<engine::Behaviour>()
        .Field("_timeUpdateQuests", &DailyPanel::_timeUpdateQuests)
        .Method("UpdateQuest", &DailyPanel::UpdateQuest);
}

void DailyPanel::UpdateTimeQuest() {
    if (!_timeUpdateQuests) return;
    // Nothing to count down from until the first draw time is stored.
    const auto last = TimeUpdaterDailyQuests::TimeUpdate();
    if (!last) return;
    const ContainerDailyQuests* quests = ContainerDailyQuests::Instance();
    const TimeUpdaterDailyQuests* timer = quests ? quests->TimeUpdaterDailyQuests() : nullptr;
    // Without a container or timer the countdown assumes a day between draws.
    const double cooldownHours = timer ? timer->UpdateCooldownTime() : 24.0;
    const auto due = *last + std::chrono::duration_cast<TimeUpdaterDailyQuests::Clock::duration>(
                                 std::chrono::duration<double, std::ratio<3600>>(cooldownHours));
    // Past due (the draw comes within a second) reads zero, not a negative time.
    const auto left = std::max<long long>(
        0, std::chrono::duration_cast<std::chrono::seconds>(due - TimeUpdaterDailyQuests::UtcNow()).count());
    char text[16];
    // For example, 3725 seconds left gives 01:02:05. Two digits a field need nine characters with
    // the terminator, which fits the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(left / 3600 % 24), static_cast<int>(left / 60 % 60),
                  static_cast<int>(left % 60));
    _timeUpdateQuests->text = text;
}

void DailyPanel::UpdateQuest() {
    const ContainerDailyQuests* quests = ContainerDailyQuests::Instance();
    if (!quests) return;
    // An unassigned slot is skipped and the others are still drawn.
    for (ActiveQuest* slot : {quests->SimpleActiveQuest(), quests->MediumActiveQuest(), quests->HeavyActiveQuest()})
        if (slot) slot->RegenerateActiveQuest();
}
