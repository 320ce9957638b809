#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

// The daily reset: once more than UpdateCooldownTime hours have passed since the last draw, every
// slot is drawn anew. The moment of the last draw is kept under "TimeUpdate" (UTC, ISO 8601).
class TimeUpdaterDailyQuests : public engine::Behaviour {
public:
    using Clock = std::chrono::system_clock;
    static constexpr const char* kTimeUpdateKey = "TimeUpdate";

    float _updateCooldownTime = 24;

    float UpdateCooldownTime() const { return _updateCooldownTime; }
    // No value when the stored text is missing, empty or unreadable.
    static std::optional<Clock::time_point> TimeUpdate();
    // No value deletes the key.
    static void TimeUpdate(std::optional<Clock::time_point> value);

    // The wall clock; tests may replace it.
    static inline std::function<Clock::time_point()> UtcNow = [] { return Clock::now(); };

    static std::string FormatTime(Clock::time_point time);
    static std::optional<Clock::time_point> ParseTime(const std::string& text);

    void StartUpdateTime();
    void UpdateTime();
    engine::Routine UpdaterTime();

    void Start() override;
};
