/*
 * Starts the tween shortcuts on UI components and advances the world's time with RunFor to check
 * their end values. It also covers the two ways a tween has no target: destroyed midway, or null
 * from the start.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/UiTweens.h"

namespace {

using namespace engine::TweenExt;

class UiTweenTest : public testing_support::UiFixture {};

TEST_F(UiTweenTest, ShortcutsReachTheirEndValues) {
    auto* image = ImageAt("image", canvasObject, {100, 100});
    auto* text = ImageAt("text", canvasObject, {100, 100})->gameObject()->AddComponent<engine::Text>();
    auto* group = canvasObject->AddComponent<engine::CanvasGroup>();
    auto* rect = image->rectTransform();
    DOFade(image, 0.25f, 0.5f);
    DOColor(text, engine::Color::red(), 0.5f);
    DOFade(group, 0.0f, 0.5f);
    DOFillAmount(image, 4.0f, 0.5f);
    DOSizeDelta(rect, {300, 50}, 0.5f);
    DOAnchorPos(rect, {10, -20}, 0.5f);
    // Half of the 0.5 second duration, so the alpha must lie strictly between its ends; the next
    // run goes past the end.
    RunFor(0.25f);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    EXPECT_FLOAT_EQ(text->color.g, 0.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // The tween aims at 4, but the fill amount stops at its limit of 1.
    EXPECT_FLOAT_EQ(image->fillAmount, 1.0f);
    EXPECT_EQ(rect->sizeDelta, engine::Vector2(300, 50));
    EXPECT_EQ(rect->anchoredPosition, engine::Vector2(10, -20));
}

TEST_F(UiTweenTest, TweenDiesWithItsTargetAndNullIsRefused) {
    auto* image = ImageAt("image", canvasObject, {100, 100});
    auto handle = DOFade(image, 0.0f, 1.0f);
    RunFor(0.2f);
    engine::Object::Destroy(image->gameObject());
    RunFor(1.0f);
    EXPECT_FALSE(handle.IsActive());
    // The cast picks the overload, since DOFade accepts several pointer types and a bare nullptr
    // would be ambiguous.
    EXPECT_FALSE(DOFade(static_cast<engine::Graphic*>(nullptr), 0.0f, 1.0f).IsActive());
    EXPECT_TRUE(log.Contains("DOFade: no target"));
}

}  // namespace
