#include <gtest/gtest.h>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

// A 300x400 panel with its top-left corner at screen (100, 450); children are checked by their
// top-left corner relative to that corner (x right, y down) and size.
class UiLayoutTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        panel = Rect("panel", canvasObject, {300, 400}, {100, 450}, {0, 0});
        panel->pivot = {0, 1};
    }
    template <class G>
    G* Group() {
        auto* g = panel->gameObject()->AddComponent<G>();
        g->padding = {10, 10, 20, 20};
        return g;
    }
    RectTransform* Child(Vector2 size) {
        children.push_back(Rect("c" + std::to_string(children.size()), panel->gameObject(), size));
        return children.back();
    }
    // {x, y, w, h} from the panel's top-left.
    std::array<float, 4> Place(RectTransform* rt) {
        const auto c = rt->GetWorldCorners();
        return {c[1].x - 100, 450 - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
    }
    void ExpectPlace(RectTransform* rt, std::array<float, 4> expected) {
        const auto got = Place(rt);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], expected[i], 1e-3f) << rt->gameObject()->name() << " [" << i << "]";
    }
    void Rebuild() { engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel); }

    RectTransform* panel = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(UiLayoutTest, VerticalStacksFromTheTopWithPaddingAndSpacing) {
    auto* g = Group<engine::VerticalLayoutGroup>();
    g->spacing = 5;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    auto* a = Child({100, 50});
    auto* b = Child({120, 60});
    auto* hidden = Child({100, 50});
    hidden->gameObject()->SetActive(false);
    auto* c = Child({100, 50});
    Rebuild();
    ExpectPlace(a, {10, 20, 100, 50});
    ExpectPlace(b, {10, 75, 120, 60});
    ExpectPlace(c, {10, 140, 100, 50});

    // Centred: the column of 170 sits in the middle of the 360-high inner area.
    g->childAlignment = TextAnchor::MiddleCenter;
    Rebuild();
    ExpectPlace(a, {100, 115, 100, 50});
    ExpectPlace(b, {90, 170, 120, 60});

    // Controlled and expanded: the children (with no preferred size) share the inner area evenly,
    // and shrink with the panel.
    g->childControlWidth = g->childControlHeight = true;
    g->childForceExpandWidth = g->childForceExpandHeight = true;
    Rebuild();
    const float h = (360 - 10) / 3.0f;
    ExpectPlace(a, {10, 20, 280, h});
    ExpectPlace(c, {10, 20 + 2 * (h + 5), 280, h});
    panel->sizeDelta = {300, 230};
    Rebuild();
    ExpectPlace(c, {10, 20 + 2 * (60 + 5), 280, 60});
}

TEST_F(UiLayoutTest, HorizontalRowWithIgnoredChildAndLayoutElementSizes) {
    auto* g = Group<engine::HorizontalLayoutGroup>();
    g->spacing = 10;
    g->childControlWidth = true;
    g->childForceExpandWidth = false;
    g->childForceExpandHeight = false;
    auto* a = Child({40, 40});
    a->gameObject()->AddComponent<engine::LayoutElement>()->preferredWidth = 80;
    auto* free = Child({30, 30});
    free->gameObject()->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    auto* b = Child({50, 40});
    auto* flex = b->gameObject()->AddComponent<engine::LayoutElement>();
    flex->flexibleWidth = 1;
    Rebuild();
    ExpectPlace(a, {10, 20, 80, 40});
    ExpectPlace(b, {100, 20, 190, 40});  // takes all that is left of the 280 inner width
    ExpectPlace(free, {135, 185, 30, 30});  // untouched, centred in the panel
}

TEST_F(UiLayoutTest, GridFillsRowsThenColumns) {
    auto* g = Group<engine::GridLayoutGroup>();
    g->cellSize = {80, 50};
    g->spacing = {5, 10};
    g->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child({10, 10}));
    Rebuild();
    const float xs[] = {10, 95, 180};
    for (int i = 0; i < 5; ++i) ExpectPlace(cells[i], {xs[i % 3], 20 + (i / 3) * 60.0f, 80, 50});

    g->startAxis = engine::GridLayoutGroup::Axis::Vertical;
    g->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    g->constraintCount = 2;
    g->startCorner = engine::GridLayoutGroup::Corner::UpperRight;
    Rebuild();
    // Three columns of two, filled top to bottom from the right.
    ExpectPlace(cells[0], {180, 20, 80, 50});
    ExpectPlace(cells[1], {180, 80, 80, 50});
    ExpectPlace(cells[2], {95, 20, 80, 50});
    ExpectPlace(cells[4], {10, 20, 80, 50});
}

TEST_F(UiLayoutTest, LayoutIsAppliedEveryFrame) {
    auto* g = Group<engine::VerticalLayoutGroup>();
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    auto* a = Child({100, 50});
    auto* b = Child({100, 50});
    Step();
    ExpectPlace(b, {10, 70, 100, 50});
    a->transform()->SetAsLastSibling();
    Step();
    ExpectPlace(b, {10, 20, 100, 50});
}

}  // namespace
