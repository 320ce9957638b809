#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

// How long the application was closed: the time since the close time written at the last pause
// ("ApplicationCloseTime", universal time), measured once when created; never negative.
class OfflineTimeTracker : public engine::Behaviour {
public:
    static constexpr const char* kKey = "ApplicationCloseTime";

    float ApplicationOfflineTimeHours = 0.0f;
    float ApplicationOfflineTimeSeconds = 0.0f;

    // The stored close time; now when there is none, when it does not read as a date, or when it lies
    // in the future.
    static engine::WallClock::Clock::time_point ApplicationCloseTime();
    // Stored as "MM/dd/yyyy HH:mm:ss" and saved at once.
    static void SetApplicationCloseTime(engine::WallClock::Clock::time_point value);

    static std::string FormatDate(engine::WallClock::Clock::time_point value);
    // False for text that is not a valid date in that form.
    static bool ParseDate(const std::string& text, engine::WallClock::Clock::time_point& out);

    void Awake() override;
    void OnApplicationPause(bool paused) override;
};
