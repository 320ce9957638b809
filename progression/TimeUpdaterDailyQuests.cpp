/*
 * Redraws the daily quests once the saved moment of the last draw is older than the cooldown.
 * Start waits a second, then StartUpdateTime saves the current time if no readable one exists and
 * starts a loop that runs UpdateTime about once a second. The saved text is the state shared
 * between ticks: it is read and parsed anew each time, so the count carries on across restarts.
 */
#include "progression/TimeUpdaterDailyQuests.h"

#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "engine/store/PlayerPrefs.h"
#include "progression/ContainerDailyQuests.h"

ISLE_TYPE(TimeUpdaterDailyQuests) {
    type.Base<engine::Behaviour>()
        .Field("_updateCooldownTime", &TimeUpdaterDailyQuests::_updateCooldownTime)
        .Method("StartUpdateTime", &TimeUpdaterDailyQuests::StartUpdateTime)
        .Method("UpdateTime", &TimeUpdaterDailyQuests::UpdateTime);
}

// Keeps whole seconds only. A time 86400 seconds after the epoch gives "1970-01-02T00:00:00Z", 20
// characters, which the 32-byte buffer holds with room for the terminator.
std::string TimeUpdaterDailyQuests::FormatTime(Clock::time_point time) {
    const std::time_t t = Clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

namespace {
// The clock's time points end in 2262; later dates are not a moment it can hold.
constexpr int kLatestYear = 2200;
}  // namespace

std::optional<TimeUpdaterDailyQuests::Clock::time_point> TimeUpdaterDailyQuests::ParseTime(const std::string& text) {
    std::tm utc{};
    char zone = 0;
    int consumed = 0;
    // %n is not part of the returned count, so 7 means six numbers and the zone letter. Comparing
    // consumed with the full length then rejects text with anything after the Z.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour,
                    &utc.tm_min, &utc.tm_sec, &zone, &consumed) != 7 ||
        zone != 'Z' || static_cast<size_t>(consumed) != text.size())
        return std::nullopt;
    // Second 60 is let through for leap seconds; timegm carries 23:59:60 over to 00:00:00 of the
    // next day.
    if (utc.tm_mon < 1 || utc.tm_mon > 12 || utc.tm_mday < 1 || utc.tm_mday > 31 || utc.tm_hour > 23 || utc.tm_min > 59 ||
        utc.tm_sec > 60 || utc.tm_year < 1970 || utc.tm_year > kLatestYear)
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    return Clock::from_time_t(timegm(&utc));
}

std::optional<TimeUpdaterDailyQuests::Clock::time_point> TimeUpdaterDailyQuests::TimeUpdate() {
    const std::string text = engine::PlayerPrefs::GetString(kTimeUpdateKey);
    if (text.empty()) return std::nullopt;
    auto parsed = ParseTime(text);
    if (!parsed) engine::Log::Warning("TimeUpdaterDailyQuests: unreadable \"TimeUpdate\" '" + text + "'; treated as absent");
    return parsed;
}

void TimeUpdaterDailyQuests::TimeUpdate(std::optional<Clock::time_point> value) {
    if (value)
        engine::PlayerPrefs::SetString(kTimeUpdateKey, FormatTime(*value));
    else
        engine::PlayerPrefs::DeleteKey(kTimeUpdateKey);
}

void TimeUpdaterDailyQuests::Start() { Invoke("StartUpdateTime", 1.0f); }

void TimeUpdaterDailyQuests::StartUpdateTime() {
    // Unreadable text counts as absent too, so it is replaced here and a full cooldown starts from
    // now.
    if (!TimeUpdate()) TimeUpdate(UtcNow());
    StartCoroutine(UpdaterTime());
}

engine::Routine TimeUpdaterDailyQuests::UpdaterTime() {
    while (true) {
        UpdateTime();
        co_await engine::WaitForSeconds{1.0f};
    }
}

void TimeUpdaterDailyQuests::UpdateTime() {
    const auto last = TimeUpdate();
    if (!last) return;
    const auto now = UtcNow();
    if (*last > now) {
        // The clock went back past the last draw: count the next day from now rather than
        // waiting for the old moment to come round again.
        engine::Log::Warning("TimeUpdaterDailyQuests: last draw is in the future; counting from now");
        TimeUpdate(now);
        return;
    }
    const double hours = std::chrono::duration<double, std::ratio<3600>>(now - *last).count();
    // The cooldown must be exceeded: with 24, exactly 24.0 hours returns and 24.5 goes on to the
    // draw.
    if (!(hours > _updateCooldownTime)) return;
    const ContainerDailyQuests* quests = ContainerDailyQuests::Instance();
    // A local list, so the loop does not walk the container's own one while slots are being
    // regenerated.
    const auto slots = quests ? quests->ActiveQuests() : std::vector<engine::Ptr<ActiveQuest>>{};
    engine::Log::Info("COUNT QUESTS " + std::to_string(slots.size()));
    for (const auto& slot : slots)
        if (slot) slot->RegenerateActiveQuest();
    TimeUpdate(now);
}
