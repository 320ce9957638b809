/*
 * Measures how long the application was away by storing a UTC timestamp as text at each pause and
 * comparing it with the clock in Awake. FormatDate and ParseDate must keep to the same layout, or
 * stored times stop being readable. A missing or unreadable time is replaced by the current one,
 * so it counts as hardly any time away.
 */
#include "modules/OfflineTimeTracker.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/store/PlayerPrefs.h"

ISLE_TYPE(OfflineTimeTracker) { type.Base<engine::Behaviour>(); }

namespace {
using Clock = engine::WallClock::Clock;
}

std::string OfflineTimeTracker::FormatDate(Clock::time_point value) {
    const std::time_t t = Clock::to_time_t(value);
    std::tm tm{};
    // UTC matches sys_days in ParseDate, so a change of the device's time zone does not distort
    // the difference.
    gmtime_r(&t, &tm);
    char text[96];
    // tm counts months from 0 and years from 1900: 5 March 2024 is held as 2 and 124 and written
    // as 03/05/2024.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

bool OfflineTimeTracker::ParseDate(const std::string& text, Clock::time_point& out) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    // %n stores the number of characters read and is not part of the returned count of 6.
    // Comparing it with the length rejects trailing text: a full date uses 19 characters, so a
    // twentieth makes it fail.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second, &used) != 6 ||
        static_cast<std::size_t>(used) != text.size())
        return false;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // ok() knows month lengths and leap years, so 02/30 is refused. On failure the output stays
    // untouched.
    if (!date.ok() || year < 1970 || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
        return false;
    out = time_point_cast<Clock::duration>(sys_days(date) + hours(hour) + minutes(minute) + seconds(second));
    return true;
}

Clock::time_point OfflineTimeTracker::ApplicationCloseTime() {
    const Clock::time_point now = engine::WallClock::UtcNow();
    if (!engine::PlayerPrefs::HasKey(kKey)) {
        engine::Log::Info("ApplicationCloseTime hasn't key");
        return now;
    }
    const std::string text = engine::PlayerPrefs::GetString(kKey);
    Clock::time_point parsed;
    // Stored text is not trusted: a broken or foreign value counts as now.
    if (!ParseDate(text, parsed)) {
        engine::Log::Warning("ApplicationCloseTime: unreadable close time '" + text + "'; counted as now");
        return now;
    }
    engine::Log::Info("close time (sec) = " + text);
    // A close time ahead of the clock, as after the clock was set back, is cut to now.
    return parsed > now ? now : parsed;
}

void OfflineTimeTracker::SetApplicationCloseTime(Clock::time_point value) {
    engine::PlayerPrefs::SetString(kKey, FormatDate(value));
    // Written out right away because the process may end soon after a pause.
    engine::PlayerPrefs::Save();
}

void OfflineTimeTracker::Awake() {
    const auto offline = engine::WallClock::UtcNow() - ApplicationCloseTime();
    // Converted to seconds as a float with its fraction; 5400 seconds make 1.5 hours.
    ApplicationOfflineTimeSeconds = std::chrono::duration<float>(offline).count();
    ApplicationOfflineTimeHours = ApplicationOfflineTimeSeconds / 3600.0f;
}

// The window maps closing and minimising to a pause, so a desktop close writes the time too.
void OfflineTimeTracker::OnApplicationPause(bool paused) {
    // Resuming leaves both the stored time and the measured values as they are.
    if (!paused) return;
    engine::Log::Info("App Close");
    SetApplicationCloseTime(engine::WallClock::UtcNow());
}
