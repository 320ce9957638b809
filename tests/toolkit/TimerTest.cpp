// The countdown timer component and its stored record.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/WorldFixture.h"
#include "toolkit/Timer.h"

namespace toolkit_test {

using namespace std::chrono_literals;
using Utilities::OutputType;
using Utilities::TimeContainer;
using Utilities::Timer;
using Utilities::TimerData;

// The All form shows hours only when there are some, so 3725 s reads 01:02:05 and 65 s reads
// 01:05. Fractions round up to the next whole second: 9.5 becomes 00:10 and 8.2 becomes 9.
TEST(TimeContainerTest, WritesTheTimeByOutputType) {
    struct Case {
        float seconds;
        OutputType type;
        // Adaptive keeps just the largest unit and drops the rest: 7300 s is 2 h 1 min 40 s and
        // reads 2h.
        const char* text;
    };
    const Case cases[] = {
        {3725, OutputType::All, "01:02:05"}, {65, OutputType::All, "01:05"},   {9.5f, OutputType::All, "00:10"},
        {7300, OutputType::Adaptive, "2h"},  {130, OutputType::Adaptive, "2m"}, {8.2f, OutputType::Adaptive, "9s"},
        {8.2f, OutputType::Seconds, "9"},    {0, OutputType::Seconds, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeContainer(c.seconds, c.type).ToString(), c.text) << c.seconds;
    // The same rounding up comes before the conversion, so 61.5 s becomes 62 s and then 62000 ms.
    EXPECT_EQ(TimeContainer(61.5f, OutputType::All).ToMilliseconds(), 62000);
    EXPECT_THROW(TimeContainer(1, static_cast<OutputType>(7)).ToString(), std::out_of_range);
}

class TimerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // A pinned wall clock lets the tests compare the stored start and end dates exactly.
        engine::WallClock::Pin(engine::WallClock::Clock::time_point(1'700'000'000'000ms));
        root = Make("Timer");
        auto* textObject = Make("Text");
        textObject->transform()->SetParent(root->transform());
        text = textObject->AddComponent<engine::Text>();
        auto* imageObject = Make("Fill");
        imageObject->transform()->SetParent(root->transform());
        image = imageObject->AddComponent<engine::Image>();
        // Designer values are in place before the timer is created, as from a scene file.
        root->SetActive(false);
        // The object is inactive here, so the id can still be set before activation sets the timer
        // up under it.
        timer = root->AddComponent<Timer>();
        timer->id = "Chest";
        root->SetActive(true);
    }
    std::string Stored() const { return engine::PlayerPrefs::GetString("TimerChest"); }

    engine::GameObject* root = nullptr;
    engine::Text* text = nullptr;
    engine::Image* image = nullptr;
    Timer* timer = nullptr;
};

TEST_F(TimerTest, FindsItsTextAndImageAndHidesTheText) {
    EXPECT_EQ(timer->timerText.get(), text);
    EXPECT_EQ(timer->timerImage.get(), image);
    EXPECT_FALSE(text->gameObject()->activeSelf());
    EXPECT_EQ(timer->timerData.Id, "Chest");
}

// Starting comes first because it resets the multiplier to 1 and drops listeners added earlier, as
// the next test shows.
TEST_F(TimerTest, CountsDownShowsAndRaisesElapsedOnce) {
    int elapsed = 0;
    timer->StartTimer(2.0f, " left", OutputType::Seconds);
    timer->Elapsed.AddListener([&] { ++elapsed; });
    timer->SetMultiplier(2);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    // 36 frames of 1/60 s at double speed take 1.2 s off the 2 s. The 0.8 s left rounds up to "1"
    // in the text but fills exactly 0.8 / 2 = 0.4.
    Step(36);
    EXPECT_TRUE(timer->IsActivated());
    EXPECT_EQ(text->text, "1 left");
    EXPECT_NEAR(image->fillAmount, 0.4f, 0.01f);
    // The run needs 60 frames in all; the 61st leaves room for float rounding.
    Step(25);
    EXPECT_FALSE(timer->IsActivated());
    EXPECT_EQ(elapsed, 1);
    EXPECT_EQ(image->fillAmount, 0);
    EXPECT_FALSE(text->gameObject()->activeSelf());
    // A finished run deletes its record, whose key is "Timer" followed by the id.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TimerChest"));
    Step(10);
    EXPECT_EQ(elapsed, 1);
}

TEST_F(TimerTest, MultiplierRulesAndSubscribersBeforeTheStart) {
    int early = 0;
    timer->Elapsed.AddListener([&] { ++early; });
    timer->StartTimer(1.0f, OutputType::All);
    // A negative multiplier is ignored, and so is an increase that would take 1 down to -1.
    timer->SetMultiplier(-1);
    EXPECT_EQ(timer->currentMultiplier, 1);
    timer->IncreaseMultiplier(-2);
    EXPECT_EQ(timer->currentMultiplier, 1);
    timer->IncreaseMultiplier(0.5f);
    EXPECT_EQ(timer->currentMultiplier, 1.5f);
    // Two seconds at 1.5 is well past the 1 s run, so the early listener had its chance and was
    // removed by the start.
    Step(120);
    EXPECT_EQ(early, 0);

    timer->StartTimer(5.0f, OutputType::All);
    EXPECT_EQ(timer->currentMultiplier, 1);
    // Stopping differs from running out: the stored record stays.
    timer->StopTimer();
    Step(400);
    EXPECT_FALSE(timer->IsActivated());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("TimerChest"));
}

// The millisecond forms count milliseconds, and every record holds real milliseconds.
TEST_F(TimerTest, MillisecondFormsAndRecordsUseMilliseconds) {
    timer->StartTimer(5000ms, image, OutputType::Seconds);
    EXPECT_FLOAT_EQ(timer->CurrentTime(), 5);
    auto record = Timer::GetTimerData("Chest");
    EXPECT_TRUE(record.IsStarted);
    EXPECT_EQ(record.ElapseDate - record.StartDate, 5000u);
    EXPECT_EQ(record.StartDate, 1'700'000'000'000u);
    Step(5 * 60 + 1);
    EXPECT_FALSE(timer->IsActivated());

    // This form needs no component; it only writes a record under the given id.
    Timer::StartTimer(1500ms, "Other");
    record = Timer::GetTimerData("Other");
    EXPECT_EQ(record.Id, "Other");
    EXPECT_EQ(record.ElapseDate - record.StartDate, 1500u);
    EXPECT_EQ(engine::PlayerPrefs::GetString("TimerOther"),
              R"({"Id":"Other","StartDate":1700000000000,"ElapseDate":1700000001500,"IsStarted":true})");
}

// Fractional and sub-second runs keep their fill within 0..1 from the first frame.
TEST_F(TimerTest, FillStaysInRangeForShortAndFractionalRuns) {
    // 0.4 is below one whole second and 0 would make the fill 0 / 0, which the finite check
    // catches.
    for (float seconds : {2.5f, 0.4f, 0.0f}) {
        timer->StartTimer(seconds, OutputType::All);
        Step();
        EXPECT_TRUE(std::isfinite(image->fillAmount)) << seconds;
        EXPECT_GE(image->fillAmount, 0) << seconds;
        EXPECT_LE(image->fillAmount, 1) << seconds;
        if (seconds == 2.5f) {
            // One frame into 2.5 s the fill is about 0.9933, which holds only if the total keeps
            // its fraction.
            EXPECT_NEAR(image->fillAmount, (2.5f - 1.0f / 60.0f) / 2.5f, 1e-4f);
        }
        // 200 frames are over 3.3 s, so even the longest run has ended before the next start.
        Step(200);
    }
    timer->reversedFill = true;
    timer->StartTimer(2.0f, OutputType::All);
    Step(60);
    EXPECT_NEAR(image->fillAmount, 0.5f, 0.01f);
}

TEST_F(TimerTest, AHandedInTextIsForgottenAtTheEndButStaysShown) {
    auto* other = Make("Other text")->AddComponent<engine::Text>();
    // The handed-in text replaces the one found in the children; at the end the timer lets go of
    // it without hiding it.
    timer->StartTimer(0.5f, other, OutputType::Adaptive);
    Step(40);
    EXPECT_FALSE(timer->timerText);
    EXPECT_TRUE(other->gameObject()->activeSelf());
    EXPECT_EQ(other->text, "0s");
}

TEST_F(TimerTest, UnreadableRecordsGiveAFreshOne) {
    for (const char* stored : {"{not json", "[1,2]", ""}) {
        engine::PlayerPrefs::SetString("TimerBroken", stored);
        const TimerData data = Timer::GetTimerData("Broken");
        EXPECT_EQ(data.Id, "Broken") << stored;
        EXPECT_EQ(data.StartDate, 0u);
        EXPECT_FALSE(data.IsStarted);
    }
    // The bad record is reported in the log, but not as an error.
    EXPECT_TRUE(log.Contains("Timer 'Broken': unreadable record"));
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace toolkit_test
