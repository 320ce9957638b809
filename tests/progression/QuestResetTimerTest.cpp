/*
 * Checks the daily redraw of quests, which compares a stored time of the last draw with the
 * fixture's clock `now`. RunFor lets the world's frames pass so the timer can act, while the tests
 * move `now` by hand to skip hours or days. The stored text form, the panel's countdown and its
 * manual refresh are covered too. A stored time that a test needs at the start is written before
 * Build.
 */
#include <chrono>

#include "progression/DailyPanel.h"
#include "progression/GetDownMineQuest.h"
#include "progression/QuestFixture.h"
#include "progression/SellOilQuest.h"

namespace progression_test {

using namespace std::chrono_literals;

class QuestResetTimer : public QuestFixture {
protected:
    // One slot of two quests; counts its draws.
    void Build() {
        // After Build the slot holds a, so one redraw moves it to b and a second brings it back to
        // a.
        draws = 0;
        a = MakeQuest<GetDownMineQuest>(TypeQuest::GetDownMine);
        b = MakeQuest<SellOilQuest>(TypeQuest::SellOil);
        slot = MakeSlot(TypeActiveDailyQuest::Simple, {a, b});
        MakeContainer(slot, nullptr, nullptr);
        ActivateAll();
        Step();
        // Attached after the first step, so the draw made at the start is not counted.
        slot->EventsActiveQuest().OnUpdateQuest.AddListener([this] { ++draws; });
    }
    DailyQuest *a = nullptr, *b = nullptr;
    ActiveQuest* slot = nullptr;
    int draws = 0;
};

// The limit is strict: exactly 24 h draws nothing, one second more does. Missed days are not made
// up, so 72 h still gives one draw.
TEST_F(QuestResetTimer, DrawsOnceWhenMoreThanTheCooldownHasPassed) {
    const struct {
        const char* name;
        Clock::duration sinceLastDraw;
        int draws;
    } rows[] = {
        {"23 h 59 min", 23h + 59min, 0},
        {"exactly 24 h", 24h, 0},
        {"24 h and a second", 24h + 1s, 1},
        {"three days closed", 72h, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // gtest has already run SetUp once for this test, so that world is taken down before the
        // row gets its own.
        TearDown();
        SetUp();
        TimeUpdaterDailyQuests::TimeUpdate(now - row.sinceLastDraw);
        Build();
        // Long enough for a repeated draw to show up: the first one moves the stored time to
        // `now`, so no further one is due.
        RunFor(3.0f);
        EXPECT_EQ(draws, row.draws);
        if (row.draws) {
            EXPECT_EQ(TimeUpdaterDailyQuests::TimeUpdate(), now);
            EXPECT_EQ(slot->CurrentQuest(), b);
            EXPECT_TRUE(log.Contains("COUNT QUESTS 1"));
        }
    }
}

TEST_F(QuestResetTimer, FirstRunStoresTheTimeAfterASecond) {
    Build();
    RunFor(0.5f);
    EXPECT_FALSE(TimeUpdaterDailyQuests::TimeUpdate());
    RunFor(1.0f);
    EXPECT_EQ(TimeUpdaterDailyQuests::TimeUpdate(), now);
    // The total of 1 below also shows that storing the first time drew nothing.
    now += 24h + 1s;
    RunFor(1.5f);
    EXPECT_EQ(draws, 1);
}

TEST_F(QuestResetTimer, ClockSetBackCountsTheNextDayFromNow) {
    // Left as it is, this time would hold back draws for 31 days. It is pulled back to `now`
    // instead, and the next draw is due a day later.
    TimeUpdaterDailyQuests::TimeUpdate(now + 30 * 24h);  // last draw "a month ahead"
    Build();
    RunFor(2.0f);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(TimeUpdaterDailyQuests::TimeUpdate(), now);
    now += 24h + 1s;
    RunFor(1.5f);
    EXPECT_EQ(draws, 1);
}

TEST_F(QuestResetTimer, UnreadableStoredTimeCountsAsAbsent) {
    // The whole text must be a valid time: a month 13 or anything after the final Z makes it count
    // as absent.
    for (const char* text : {"", "yesterday", "2026-13-01T00:00:00Z", "2026-01-01T00:00:00Z trailing"}) {
        SCOPED_TRACE(text);
        engine::PlayerPrefs::SetString(TimeUpdaterDailyQuests::kTimeUpdateKey, text);
        EXPECT_FALSE(TimeUpdaterDailyQuests::TimeUpdate());
    }
    TimeUpdaterDailyQuests::TimeUpdate(now);
    EXPECT_EQ(engine::PlayerPrefs::GetString(TimeUpdaterDailyQuests::kTimeUpdateKey), "2027-01-15T08:00:00Z");
    // Clearing the time removes the key instead of storing a blank text.
    TimeUpdaterDailyQuests::TimeUpdate(std::nullopt);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(TimeUpdaterDailyQuests::kTimeUpdateKey));
}

TEST_F(QuestResetTimer, CountdownShowsHoursMinutesSeconds) {
    Build();
    auto* text = Make("Countdown")->AddComponent<engine::Text>();
    auto* panelObject = Make("Panel");
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<DailyPanel>();
    panel->_timeUpdateQuests = text;
    const struct {
        Clock::duration sinceLastDraw;
        // Shown is 24 h minus the time passed, never below zero. Whole days are dropped: a draw 30
        // h ahead leaves 54 h, shown as 06:00:00.
        const char* shown;
    } rows[] = {{1s, "23:59:59"}, {22h + 30min, "01:30:00"}, {24h + 1s, "00:00:00"}, {-30h, "06:00:00"}};
    panelObject->SetActive(true);
    for (const auto& row : rows) {
        // No frame runs between this write and the read, so the timer cannot correct the time that
        // lies ahead.
        engine::PlayerPrefs::SetString(TimeUpdaterDailyQuests::kTimeUpdateKey,
                                       TimeUpdaterDailyQuests::FormatTime(now - row.sinceLastDraw));
        panel->UpdateTimeQuest();
        EXPECT_EQ(text->text, row.shown);
    }
}

TEST_F(QuestResetTimer, PanelRefreshDrawsEverySlot) {
    Build();
    auto* panel = Make("Panel")->AddComponent<DailyPanel>();
    // The refresh ignores the cooldown: two calls in a row draw twice, from a to b and back.
    panel->UpdateQuest();
    panel->UpdateQuest();
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(slot->CurrentQuest(), a);
}

}  // namespace progression_test
