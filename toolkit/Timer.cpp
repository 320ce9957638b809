/*
 * Runs a countdown shown as text and image fill, and keeps a record of it in PlayerPrefs under a
 * key made from its id. The member StartTimer overloads store their extras and end in SetTimer,
 * which arms the countdown and saves the record; Update then counts down, deletes the key at zero
 * and calls Finish, which raises Elapsed. SetTimer clears Elapsed, so handlers must be added after
 * a start. The static StartTimer writes a record without setting an instance's countdown going.
 * Dates are wall-clock milliseconds, while the countdown follows frame time and a multiplier.
 */
#include "toolkit/Timer.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/store/PlayerPrefs.h"

namespace Utilities {

ISLE_TYPE(TimerData) {
    type.Field("Id", &TimerData::Id)
        .Field("StartDate", &TimerData::StartDate)
        .Field("ElapseDate", &TimerData::ElapseDate)
        .Field("IsStarted", &TimerData::IsStarted);
}

ISLE_TYPE(Timer) {
    type.Base<engine::Behaviour>()
        .Field("id", &Timer::id)
        .Field("reversedFill", &Timer::reversedFill)
        .Field("additionalOutputString", &Timer::additionalOutputString)
        .Field("outputType", &Timer::outputType)
        .Method("StopTimer", &Timer::StopTimer)
        .Method("SetMultiplier", &Timer::SetMultiplier)
        .Method("IncreaseMultiplier", &Timer::IncreaseMultiplier)
        .Event("Elapsed", &Timer::Elapsed);
}

namespace {

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Whole milliseconds of a number of seconds; negative counts as 0.
std::uint64_t MillisecondsOf(float seconds) {
    // Testing for greater than zero also sends NaN to 0; 1.5 seconds give 1500.
    return seconds > 0.0f ? static_cast<std::uint64_t>(std::llround(static_cast<double>(seconds) * 1000.0)) : 0;
}

}  // namespace

TimeContainer::TimeContainer(float seconds, OutputType type) : outputType(type) {
    // Rounding up keeps the display at 1 until the time has run out: 0.2 seconds still read as 1.
    // A total of 3725 splits into 1 hour, 2 minutes and 5 seconds.
    allSeconds = static_cast<int>(std::ceil(seconds));
    Seconds = allSeconds % 60;
    Minutes = (allSeconds / 60) % 60;
    Hours = allSeconds / 3600;
}

std::string TimeContainer::ToString() const {
    switch (outputType) {
        // The hours appear only from one hour on: 3725 seconds give "01:02:05", 125 give "02:05".
        case OutputType::All: {
            std::string text = TwoDigits(Minutes) + ":" + TwoDigits(Seconds);
            if (Hours >= 1) text = TwoDigits(Hours) + ":" + text;
            return text;
        }
        case OutputType::Seconds: return std::to_string(allSeconds);
        // Only the largest unit is shown and the rest is dropped, so 119 seconds read "1m".
        case OutputType::Adaptive:
            if (Hours >= 1) return std::to_string(Hours) + "h";
            if (Minutes >= 1) return std::to_string(Minutes) + "m";
            return std::to_string(Seconds) + "s";
    }
    throw std::out_of_range("outputType");
}

std::uint64_t Timer::Now() {
    const auto since = engine::WallClock::UtcNow().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

TimerData Timer::GetTimerData(const std::string& timerID) {
    TimerData fresh;
    fresh.Id = timerID;
    const std::string text = engine::PlayerPrefs::GetString(KeyOf(timerID));
    // An empty text counts as no record, so the caller gets a new one that carries just the id.
    if (text.empty()) return fresh;
    std::string error;
    auto stored = engine::JsonRecord::FromJson<TimerData>(text, &error);
    if (!stored) {
        // A record that cannot be parsed is logged rather than thrown, and its stored text stays
        // in place until something overwrites or deletes it.
        engine::Log::Warning("Timer '" + timerID + "': unreadable record (" + error + "); starting fresh");
        return fresh;
    }
    return *stored;
}

void Timer::StartTimer(std::chrono::milliseconds milliseconds, const std::string& timerID) {
    TimerData data = GetTimerData(timerID);
    const std::uint64_t now = Now();
    data.StartDate = now;
    // Without the lower limit of 0, a negative duration cast to unsigned would become a huge
    // number.
    data.ElapseDate = now + static_cast<std::uint64_t>(std::max<std::int64_t>(0, milliseconds.count()));
    data.IsStarted = true;
    engine::PlayerPrefs::SetString(KeyOf(timerID), engine::JsonRecord::ToJson(data));
}

void Timer::SetTimer(float seconds, OutputType t) {
    // Handlers of the previous run are dropped here, before the new one begins.
    Elapsed.Clear();
    outputType = t;
    currentMultiplier = 1.0f;
    currentTime_ = seconds;
    isActivated_ = true;
    // Real milliseconds, the same unit as the static start.
    const std::uint64_t now = Now();
    timerData.StartDate = now;
    // The end date assumes a multiplier of 1 and is not moved when the multiplier changes later.
    timerData.ElapseDate = now + MillisecondsOf(seconds);
    timerData.IsStarted = true;
    engine::PlayerPrefs::SetString(KeyOf(id), engine::JsonRecord::ToJson(timerData));
    if (timerText) timerText->gameObject()->SetActive(true);
}

void Timer::StartTimer(float seconds, const std::string& additionalOutput, OutputType t) {
    // The suffix stays for later starts through the other overloads, which do not reset it.
    additionalOutputString = additionalOutput;
    SetTimer(seconds, t);
}

void Timer::StartTimer(float seconds, engine::Text* textMeshPro, OutputType t) {
    timerText = textMeshPro;
    // Marks the text as lent for one run: Finish lets go of it without hiding it, whereas a text
    // found by Awake is hidden and kept.
    timerTextAdddedFromFunc = true;
    SetTimer(seconds, t);
}

void Timer::StartTimer(std::chrono::milliseconds milliseconds, OutputType t) {
    SetTimer(static_cast<float>(milliseconds.count()) / 1000.0f, t);
}

void Timer::StartTimer(std::chrono::milliseconds milliseconds, engine::Image* tImage, OutputType t) {
    timerImage = tImage;
    StartTimer(milliseconds, t);
}

void Timer::StopTimer() {
    // A stopped run raises no Elapsed, and its handlers are gone even if the timer is started
    // again; the text, fill and saved record stay as they are.
    Elapsed.Clear();
    isActivated_ = false;
}

void Timer::SetMultiplier(float multiplier) {
    // 0 is allowed and pauses the countdown, because Update then subtracts nothing; negative
    // values are ignored.
    if (multiplier >= 0.0f) currentMultiplier = multiplier;
}

void Timer::IncreaseMultiplier(float value) {
    // A step that would take the sum below 0 is ignored whole, not cut to fit: from 0.5, adding -1
    // leaves 0.5.
    if (currentMultiplier + value >= 0.0f) currentMultiplier += value;
}

void Timer::Awake() {
    // The image sits on a direct child; the text on this object or a direct child.
    engine::Transform* self = transform();
    for (engine::Image* image : GetComponentsInChildren<engine::Image>(true))
        if (image->transform()->parent() == self) {
            timerImage = image;
            break;
        }
    for (engine::Text* text : GetComponentsInChildren<engine::Text>(true)) {
        engine::Transform* at = text->transform();
        if (at == self || at->parent() == self) {
            timerText = text;
            break;
        }
    }
    if (timerText) timerText->gameObject()->SetActive(false);
    // The record is only loaded; the countdown does not resume from it and still needs a start.
    timerData = GetTimerData(id);
}

void Timer::Update() {
    if (!isActivated_) return;
    const float d = engine::Time::deltaTime() * currentMultiplier;
    bool ended = false;
    // The comparison is strict, so landing exactly on zero ends the run in this frame: 0.5 left
    // with a frame of 0.25 and a multiplier of 2 gives d = 0.5 and finishes.
    if (currentTime_ > d) {
        currentTime_ -= d;
    } else {
        currentTime_ = 0.0f;
        isActivated_ = false;
        engine::PlayerPrefs::DeleteKey(KeyOf(id));
        ended = true;
    }
    if (timerText) {
        if (!timerText->gameObject()->activeSelf()) timerText->gameObject()->SetActive(true);
        timerText->text = TimeContainer(currentTime_, outputType).ToString() + additionalOutputString;
    }
    if (timerImage) {
        // A run of no length shows as empty rather than dividing by zero.
        float f = 0.0f;
        if (timerData.ElapseDate > timerData.StartDate)
            f = static_cast<float>(currentTime_ / (static_cast<double>(timerData.ElapseDate - timerData.StartDate) / 1000.0));
        // With 2.5 of 10 seconds left f is 0.25, or 0.75 when reversed.
        timerImage->SetFillAmount(reversedFill ? 1.0f - f : f);
    }
    // Finish waits until the final text and fill are written, as it may release the text and its
    // handlers may start a new run.
    if (ended) Finish();
}

void Timer::Finish() {
    // Replaces the fill Update has just set, so a reversed image also ends empty instead of at 1.
    if (timerImage) timerImage->SetFillAmount(0.0f);
    if (timerText) {
        if (timerTextAdddedFromFunc) {
            timerText = nullptr;
            timerTextAdddedFromFunc = false;
        } else {
            timerText->gameObject()->SetActive(false);
        }
    }
    // Raised after the clean-up, so a text that a handler passes to a new start is not released by
    // the lines above.
    if (!Elapsed.Empty()) Elapsed.Invoke();
}

}  // namespace Utilities
