/*
 * Checks where UI rectangles land in screen pixels. The tests build rectangles with Rect under the
 * fixture's canvas, change their layout fields, and compare two corners through Box and
 * EXPECT_BOX. Sizes read from rect() are in canvas units, so they differ from the corners once a
 * CanvasScaler is at work. No frame is run here: layout results are expected to follow a field
 * change at once, or after SyncChain where a transform was moved by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using engine::RectTransform;
using engine::RectTransformUtility;
using engine::Vector2;
using engine::Vector3;

class UiRectTransformTest : public testing_support::UiFixture {
protected:
    // Bottom-left and top-right world corners as {x0, y0, x1, y1}.
    static std::array<float, 4> Box(RectTransform* rt) {
        // Two opposite corners describe the rectangle only while it is unrotated, so the rotation
        // test maps points and doesn't use this.
        const auto c = rt->GetWorldCorners();
        return {c[0].x, c[0].y, c[2].x, c[2].y};
    }
};

// Evaluates rt once, so an argument that creates a rectangle creates just one. The do/while makes
// it a single statement, and it works only inside this fixture's tests, since Box is a protected
// member.
#define EXPECT_BOX(rt, x0, y0, x1, y1)             \
    do {                                           \
        const auto b = Box(rt);                    \
        EXPECT_NEAR(b[0], x0, 1e-3f) << "xMin";    \
        EXPECT_NEAR(b[1], y0, 1e-3f) << "yMin";    \
        EXPECT_NEAR(b[2], x1, 1e-3f) << "xMax";    \
        EXPECT_NEAR(b[3], y1, 1e-3f) << "yMax";    \
    } while (0)

TEST_F(UiRectTransformTest, CanvasCoversTheScreen) {
    EXPECT_BOX(canvasObject->GetComponent<RectTransform>(), 0, 0, 1000, 500);
}

TEST_F(UiRectTransformTest, AnchorsPivotAndSizes) {
    auto* centred = Rect("centred", canvasObject, {200, 100}, {10, 20});
    // The canvas centre (500, 250) plus the position (10, 20) is (510, 270); half of 200 by 100 on
    // either side gives 410 to 610 and 220 to 320.
    EXPECT_BOX(centred, 410, 220, 610, 320);

    auto* topLeft = Rect("topLeft", canvasObject, {100, 50}, {0, 0}, {0, 1});
    topLeft->pivot = {0, 1};
    // Anchor and pivot are both top-left, so the rectangle hangs from the canvas corner (0, 500):
    // 100 to the right and 50 down.
    EXPECT_BOX(topLeft, 0, 450, 100, 500);

    auto* stretched = Rect("stretched", canvasObject, {0, 0});
    stretched->anchorMin = {0, 0};
    stretched->anchorMax = {1, 1};
    stretched->SetOffsetMin({10, 20});
    stretched->SetOffsetMax({-30, -40});
    // Offsets count from the anchored corners, so the far edges are 1000 - 30 = 970 and 500 - 40 =
    // 460.
    EXPECT_BOX(stretched, 10, 20, 970, 460);
    EXPECT_NEAR(stretched->rect().width, 960, 1e-3f);
    EXPECT_NEAR(stretched->offsetMin().x, 10, 1e-3f);
    EXPECT_NEAR(stretched->offsetMax().y, -40, 1e-3f);

    // A child laid out in the stretched parent's rectangle, anchored to its right half.
    auto* half = Rect("half", stretched->gameObject(), {0, 0});
    half->anchorMin = {0.5f, 0};
    half->anchorMax = {1, 1};
    // The parent spans x 10 to 970, which puts its halfway anchor at 10 + 480 = 490.
    EXPECT_BOX(half, 490, 20, 970, 460);

    // Changing the pivot of a stretched rect moves it by the pivot offset times the size delta only.
    half->pivot = {0, 0};
    EXPECT_BOX(half, 490, 20, 970, 460);
}

TEST_F(UiRectTransformTest, SetSizeWithCurrentAnchorsAndOffsetsKeepTheOtherEdge) {
    auto* rt = Rect("r", canvasObject, {0, 0});
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0.5f, 1};
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_NEAR(rt->rect().width, 300, 1e-3f);
    // The anchors span half of 1000, so a width of 300 is stored as 300 - 500 = -200.
    EXPECT_NEAR(rt->sizeDelta.x, -200, 1e-3f);

    const Vector2 max = rt->offsetMax();
    rt->SetOffsetMin({25, 5});
    EXPECT_NEAR(rt->offsetMax().x, max.x, 1e-3f);
    EXPECT_NEAR(rt->offsetMax().y, max.y, 1e-3f);
}

TEST_F(UiRectTransformTest, ScalerMatchesWidthHeightOrBlend) {
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    struct Case {
        // Match 0 takes the width ratio and 1 the height ratio; 0.5 is their geometric mean. At
        // 1080x960 the ratios are 1 and 0.5, giving sqrt(0.5) = 0.7071; at 2160x1920 they are 2
        // and 1, giving sqrt(2).
        float w, h, match, scale;
    } cases[] = {{540, 960, 0, 0.5f}, {540, 960, 1, 0.5f}, {1080, 960, 0, 1.0f}, {1080, 960, 1, 0.5f},
                 {1080, 960, 0.5f, 0.70710678f}, {2160, 1920, 0.5f, 1.41421356f}};
    for (const auto& c : cases) {
        SetScreen(c.w, c.h);
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
        auto* full = canvasObject->GetComponent<RectTransform>();
        EXPECT_BOX(full, 0, 0, c.w, c.h);
        // The corners stay in pixels while the width is in canvas units: 540 pixels at scale 0.5
        // read as 1080.
        EXPECT_NEAR(full->rect().width, c.w / c.scale, 1e-2f);
    }
    // A 200-unit square at the centre is 100 pixels on a half-scale canvas.
    SetScreen(540, 960);
    scaler->matchWidthOrHeight = 0;
    EXPECT_BOX(Rect("sq", canvasObject, {200, 200}), 220, 430, 320, 530);
}

TEST_F(UiRectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    auto* rt = Rect("r", canvasObject, {100, 100}, {0, 0});
    rt->SyncChain();
    rt->transform()->SetLocalPosition({30, -10, 0});
    rt->SyncChain();
    EXPECT_NEAR(rt->anchoredPosition.x, 30, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition.y, -10, 1e-3f);
    // With centre anchors the position counts from (500, 250), so the centre moves to (530, 240),
    // with 50 on each side.
    EXPECT_BOX(rt, 480, 190, 580, 290);
}

TEST_F(UiRectTransformTest, ScreenPointToLocalPointFollowsScaleAndRotation) {
    auto* rt = Rect("r", canvasObject, {100, 100});
    rt->transform()->SetLocalScale({2, 2, 1});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {600, 250}, nullptr, local));
    // 100 pixels right of the centre is 50 local units at scale 2, exactly the right edge. Pixel
    // 601 would be 50.5, just outside.
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {600, 350}));  // corner, inclusive
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {601, 250}));

    rt->transform()->SetLocalScale({1, 1, 1});
    rt->transform()->SetLocalEulerAngles({0, 0, 90});
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {500, 290}, nullptr, local));
    // After a quarter turn the local x axis points up the screen, so 40 pixels above the centre is
    // (40, 0).
    EXPECT_NEAR(local.x, 40, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);

    // Edge-on to the screen: no point maps into it.
    rt->transform()->SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {500, 250}, nullptr, local));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {500, 250}));
}

TEST_F(UiRectTransformTest, OnlyOverlayCanvasesAreAccepted) {
    engine::Canvas other;
    // A default-constructed canvas counts as overlay, even without a game object.
    EXPECT_NO_THROW(engine::Canvas::RequireOverlay(other));
    for (auto mode : {engine::RenderMode::ScreenSpaceCamera, engine::RenderMode::WorldSpace}) {
        other.renderMode = mode;
        try {
            engine::Canvas::RequireOverlay(other);
            // Reached only if RequireOverlay returns normally, so a missing exception fails the
            // test too.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Canvas must be Overlay.");
        }
    }
}

}  // namespace
