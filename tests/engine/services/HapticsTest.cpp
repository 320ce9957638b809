/*
 * Checks that the haptics service records its pulses in call order, limits vibration lengths and
 * starts each world with an empty record.
 */
#include <gtest/gtest.h>

#include "engine/services/HapticsService.h"
#include "support/WorldFixture.h"

namespace {

using engine::HapticKind;

class HapticsTest : public testing_support::WorldFixture {};

TEST_F(HapticsTest, PulsesAreRecordedInOrderWithClampedDurations) {
    auto& haptics = engine::HapticsService::Current();
    haptics.Vibrate(5);
    haptics.ImpactLight();
    Step();
    haptics.Vibrate(-3);
    haptics.Vibrate(1'000'000);
    haptics.ImpactMedium();
    // The cast to a reference throws if the current service is another type, which fails the test
    // at once.
    const auto& pulses = dynamic_cast<engine::LocalHaptics&>(haptics).pulses();
    ASSERT_EQ(pulses.size(), 5u);
    EXPECT_EQ(pulses[0].kind, HapticKind::Vibrate);
    EXPECT_EQ(pulses[0].milliseconds, 5);
    EXPECT_EQ(pulses[1].kind, HapticKind::ImpactLight);
    EXPECT_EQ(pulses[2].milliseconds, 0);
    EXPECT_EQ(pulses[3].milliseconds, engine::HapticsService::kMaxVibrateMs);
    EXPECT_EQ(pulses[4].kind, HapticKind::ImpactMedium);
    EXPECT_GT(pulses[2].frame, pulses[1].frame);
    // Only -3 and 1'000'000 are out of range, so two warnings are expected and none for 5.
    EXPECT_EQ(log.Count("clamped"), 2);
}

TEST_F(HapticsTest, EachWorldStartsWithAFreshRecorder) {
    engine::HapticsService::Current().ImpactLight();
    // The old world is destroyed before its successor is built. A plain assignment would construct
    // the new one while the old one still existed.
    world.reset();
    world = std::make_unique<engine::World>();
    EXPECT_TRUE(dynamic_cast<engine::LocalHaptics&>(engine::HapticsService::Current()).pulses().empty());
}

}  // namespace
