#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Utilities {

enum class OutputType { All = 0, Seconds = 1, Adaptive = 2 };

// The stored record of one timer run (dates in milliseconds since 1970-01-01 UTC).
struct TimerData {
    std::string Id;
    std::uint64_t StartDate = 0;
    std::uint64_t ElapseDate = 0;
    bool IsStarted = false;
};

// A number of seconds split into hours, minutes and seconds (rounded up to whole seconds).
struct TimeContainer {
    int Seconds = 0;
    int Minutes = 0;
    int Hours = 0;
    int allSeconds = 0;
    OutputType outputType = OutputType::All;

    TimeContainer(float seconds, OutputType type);
    // All: "mm:ss" or "hh:mm:ss"; Seconds: the whole seconds; Adaptive: "{n}h", "{n}m" or "{n}s".
    // Another output type throws std::out_of_range.
    std::string ToString() const;
    int ToSeconds() const { return allSeconds; }
    int ToMilliseconds() const { return allSeconds * 1000; }
};

// Counts down seconds, shows the time left in a text and the part left as an image's fill, and raises
// Elapsed once at zero. Each run is recorded under "Timer" + id. Starting drops Elapsed's subscribers,
// so listeners subscribe after the start.
class Timer : public engine::Behaviour {
public:
    static constexpr const char* kKeyPrefix = "Timer";

    std::string id;
    bool reversedFill = false;
    engine::Event<> Elapsed;
    std::string additionalOutputString;
    engine::Ptr<engine::Text> timerText;
    engine::Ptr<engine::Image> timerImage;
    OutputType outputType = OutputType::All;
    float currentMultiplier = 1.0f;
    TimerData timerData;
    bool timerTextAdddedFromFunc = false;

    float CurrentTime() const { return currentTime_; }
    bool IsActivated() const { return isActivated_; }

    // Milliseconds since 1970-01-01 00:00 UTC.
    static std::uint64_t Now();
    // The record of timerID; a missing, empty or unreadable one gives a fresh record (the last logged).
    static TimerData GetTimerData(const std::string& timerID);
    static void StartTimer(std::chrono::milliseconds milliseconds, const std::string& timerID);

    void SetTimer(float seconds, OutputType t);
    void StartTimer(float seconds, OutputType t) { SetTimer(seconds, t); }
    void StartTimer(float seconds, const std::string& additionalOutput, OutputType t);
    void StartTimer(float seconds, engine::Text* textMeshPro, OutputType t);
    void StartTimer(std::chrono::milliseconds milliseconds, OutputType t);
    void StartTimer(std::chrono::milliseconds milliseconds, engine::Image* tImage, OutputType t);
    // Drops the subscribers and stops; the text, the image and the record stay.
    void StopTimer();
    // Negative values are ignored.
    void SetMultiplier(float multiplier);
    // Ignored when the sum would be negative.
    void IncreaseMultiplier(float value);

    void Awake() override;
    void Update() override;

private:
    static std::string KeyOf(const std::string& timerID) { return kKeyPrefix + timerID; }
    void Finish();

    float currentTime_ = 0.0f;
    bool isActivated_ = false;
};

}  // namespace Utilities
