// The frame's layout pass: what it skips (objects switched off) must be right again the moment they come
// back, and a rectangle moved to another parent is laid out in the new parent's rectangle.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestSupport.h"

namespace ui_layout_pass_test {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Notes its object's world position when it is switched on.
class PositionProbe : public engine::Behaviour {
public:
    Vector3 seen;
    void OnEnable() override { seen = transform()->position(); }
};

class UiLayoutPassTest : public testing_support::UiFixture {};

TEST_F(UiLayoutPassTest, AHiddenPanelIsLaidOutAgainBeforeItsOwnCallbacks) {
    auto* panel = Rect("panel", canvasObject, {200, 100});
    auto* label = Rect("label", panel->gameObject(), {50, 20}, {0, 0}, {0, 0});
    auto* probe = label->gameObject()->AddComponent<PositionProbe>();
    Step();
    panel->gameObject()->SetActive(false);
    Step();
    // Changed while hidden: the panel moves and its parent (the screen) changes size.
    panel->anchoredPosition = {100, 50};
    SetScreen(800, 400);
    Step(2);
    panel->gameObject()->SetActive(true);
    // Screen centre (400, 200) + (100, 50), then the label's anchor at the panel's lower-left corner.
    EXPECT_NEAR(probe->seen.x, 400 + 100 - 100, 1e-3f);
    EXPECT_NEAR(probe->seen.y, 200 + 50 - 50, 1e-3f);
    Step();
    EXPECT_NEAR(label->transform()->position().x, 400, 1e-3f);
    EXPECT_NEAR(label->transform()->position().y, 200, 1e-3f);
}

TEST_F(UiLayoutPassTest, AMovedRectangleFollowsItsNewParent) {
    auto* small = Rect("small", canvasObject, {100, 100}, {-300, 0});
    auto* wide = Rect("wide", canvasObject, {600, 200}, {100, 0});
    auto* fill = Rect("fill", small->gameObject(), {0, 0});
    fill->Stretch();
    Step();
    EXPECT_NEAR(fill->rect().width, 100, 1e-3f);
    fill->transform()->SetParent(wide->transform(), false);
    EXPECT_NEAR(fill->rect().width, 600, 1e-3f);
    Step();
    EXPECT_NEAR(fill->transform()->position().x, 500 + 100, 1e-3f);
    // Back under the first parent, and then out of every rectangle.
    fill->transform()->SetParent(small->transform(), false);
    EXPECT_NEAR(fill->rect().height, 100, 1e-3f);
    fill->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(fill->rect().width, 0, 1e-3f);
}

TEST_F(UiLayoutPassTest, AParentRectangleDestroyedIsNoLongerUsed) {
    auto* holder = Rect("holder", canvasObject, {300, 300});
    auto* fill = Rect("fill", holder->gameObject(), {0, 0});
    fill->Stretch();
    EXPECT_NEAR(fill->rect().width, 300, 1e-3f);
    engine::Object::DestroyImmediate(holder);
    EXPECT_NEAR(fill->rect().width, 0, 1e-3f);
    Step();
}

}  // namespace ui_layout_pass_test
