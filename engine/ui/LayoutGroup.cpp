/*
 * Places the children of horizontal, vertical and grid groups. ForceRebuildLayoutImmediate walks
 * the hierarchy and calls SetLayout on each enabled group, which gathers its LayoutChildren,
 * measures the area inside the padding and sets each child's position and size through PlaceChild.
 * The lists used on the way are members refilled on each run, so their contents last only until
 * the group's next layout.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Returns the shared children_ buffer, which the next call on this group overwrites.
const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    auto& out = children_;
    out.clear();
    const Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        if (auto* rt = child->GetComponent<RectTransform>(); rt && !LayoutElement::Ignores(*rt)) out.push_back(rt);
    }
    return out;
}

Vector2 LayoutGroup::InnerSize() const {
    const auto* rt = gameObject()->GetComponent<RectTransform>();
    const Rect r = rt ? rt->rect() : Rect::zero();
    // A width of 100 with 20 of padding on each side leaves 60. Padding wider than the rectangle
    // gives a negative size.
    return {r.width - float(padding.left + padding.right), r.height - float(padding.top + padding.bottom)};
}

// Positions are distances from the left or top edge, so on axis 1 a larger pos lies further down.
void LayoutGroup::PlaceChild(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    // Copied, so the reversal below doesn't touch the children_ buffer.
    ordered_ = LayoutChildren();
    if (reverseArrangement) std::reverse(ordered_.begin(), ordered_.end());
    const int main = IsVertical() ? 1 : 0;
    LayoutMainAxis(ordered_, main);
    LayoutCrossAxis(ordered_, 1 - main);
}

void HorizontalOrVerticalLayoutGroup::LayoutMainAxis(const std::vector<RectTransform*>& children, int axis) {
    if (children.empty()) return;
    const float inner = InnerSize()[axis];
    const bool control = Controls(axis), expand = Expands(axis);
    auto& sizes = sizes_;
    auto& flex = flex_;
    sizes.clear();
    flex.clear();
    // Starts with the gaps alone: three children with spacing 10 begin at 20.
    float total = spacing * float(children.size() - 1), flexSum = 0;
    for (RectTransform* c : children) {
        const float size = control ? LayoutElement::PreferredSize(*c, axis) : (axis == 0 ? c->rect().width : c->rect().height);
        // Without size control each weight is 0, since the group may not stretch its children.
        const float f = control ? LayoutElement::FlexibleSize(*c, axis, expand ? 1.0f : 0.0f) : 0.0f;
        sizes.push_back(size);
        flex.push_back(f);
        total += size;
        flexSum += f;
    }
    // When the children need more than the line has, surplus is 0: they keep their sizes and run
    // past the end.
    float surplus = std::max(0.0f, inner - total);
    // Slots: each child's share of the line; the child sits in its slot by the alignment.
    auto& slots = slots_;
    slots = sizes;
    if (surplus > 0 && control && flexSum > 0) {
        // Shares the surplus by weight. In a line of 300 without spacing, sizes 100 and 50 with
        // weights 1 and 2 split 150 into 50 and 100, and both end up 150 long.
        for (size_t i = 0; i < sizes.size(); ++i) sizes[i] = slots[i] = sizes[i] + surplus * flex[i] / flexSum;
        surplus = 0;
    } else if (surplus > 0 && !control && expand) {
        // Here only the slots grow. Two children of 50 in a line of 300 get slots of 150; with an
        // Alignment of 0.5 and no padding or spacing they sit at 50 and 200.
        for (float& s : slots) s += surplus / float(slots.size());
        surplus = 0;
    }
    // Surplus is still above 0 here only when no child or slot took it; the whole row then shifts
    // by the alignment.
    float pos = PaddingStart(axis) + surplus * Alignment(axis);
    for (size_t i = 0; i < children.size(); ++i) {
        PlaceChild(*children[i], axis, pos + (slots[i] - sizes[i]) * Alignment(axis), sizes[i]);
        pos += slots[i] + spacing;
    }
}

// Children don't share room on this axis, so each one is sized and aligned on its own.
void HorizontalOrVerticalLayoutGroup::LayoutCrossAxis(const std::vector<RectTransform*>& children, int axis) {
    const float inner = InnerSize()[axis];
    const bool control = Controls(axis), expand = Expands(axis);
    for (RectTransform* c : children) {
        float size = axis == 0 ? c->rect().width : c->rect().height;
        if (control) {
            size = LayoutElement::PreferredSize(*c, axis);
            // Any weight above 0 fills the inner size but never shrinks the child: 80 in an inner
            // size of 60 stays 80.
            if (LayoutElement::FlexibleSize(*c, axis, expand ? 1.0f : 0.0f) > 0) size = std::max(size, inner);
        }
        PlaceChild(*c, axis, PaddingStart(axis) + (inner - size) * Alignment(axis), size);
    }
}

void GridLayoutGroup::SetLayout() {
    const auto& children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const Vector2 inner = InnerSize();
    auto fit = [&](int axis) {
        const float step = cellSize[axis] + spacing[axis];
        // A row of n cells has n - 1 gaps, so one spacing is added before dividing: inner 320,
        // cell 100 and spacing 10 give 330 / 110 = 3. The small addend keeps rounding from losing
        // a cell that fits exactly. A step of 0 or less can't be divided by and gives 1.
        return step > 0 ? std::max(1, int(std::floor((inner[axis] + spacing[axis] + 0.001f) / step))) : 1;
    };
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    int cols = 1, rows = 1;
    // At least 1, as it becomes a divisor below.
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        cols = count;
        rows = ceilDiv(n, cols);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        cols = ceilDiv(n, rows);
    } else if (startAxis == Axis::Horizontal) {
        cols = fit(0);
        rows = ceilDiv(n, cols);
    } else {
        rows = fit(1);
        cols = ceilDiv(n, rows);
    }
    // Cells actually used on each axis.
    int usedX, usedY;
    // Trims the grid to the cells that hold children, so alignment works on the visible block. Two
    // children in five columns give usedX 2 and usedY 1. The start axis is settled first because
    // the other count depends on it.
    if (startAxis == Axis::Horizontal) {
        usedX = std::clamp(cols, 1, n);
        usedY = std::clamp(rows, 1, ceilDiv(n, usedX));
    } else {
        usedY = std::clamp(rows, 1, n);
        usedX = std::clamp(cols, 1, ceilDiv(n, usedY));
    }
    const Vector2 required{usedX * cellSize.x + (usedX - 1) * spacing.x, usedY * cellSize.y + (usedY - 1) * spacing.y};
    const Vector2 start{PaddingStart(0) + (inner.x - required.x) * Alignment(0),
                        PaddingStart(1) + (inner.y - required.y) * Alignment(1)};
    const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // With a horizontal start axis and usedX 3, child 5 lands in column 2 of row 1; with a
        // vertical one and usedY 3, in column 1 of row 2.
        int x = startAxis == Axis::Horizontal ? i % usedX : i / usedY;
        int y = startAxis == Axis::Horizontal ? i / usedX : i % usedY;
        // Mirrors the index within the used cells, so with three columns child 0 starts in column
        // 2.
        if (right) x = usedX - 1 - x;
        if (lower) y = usedY - 1 - y;
        PlaceChild(*children[i], 0, start.x + x * (cellSize.x + spacing.x), cellSize.x);
        PlaceChild(*children[i], 1, start.y + y * (cellSize.y + spacing.y), cellSize.y);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    // A lambda can't refer to itself by name, so it is passed in as self to recurse.
    auto walk = [](auto& self, GameObject* go) -> void {
        // An inactive object ends the walk for its whole subtree.
        if (!go->activeInHierarchy()) return;
        // An object's groups run before its children are visited, so a nested group measures the
        // size its parent has just given it.
        for (const auto& c : go->components())
            if (auto* group = TypeMatch::Cast<LayoutGroup>(c.get()); group && group->enabled()) group->SetLayout();
        for (int i = 0; i < go->ChildCount(); ++i) self(self, go->ChildObject(i));
    };
    walk(walk, root->gameObject());
    // Runs once at the end, after the last child has been placed.
    root->SyncTree();
}

ISLE_TYPE(RectOffset) {
    type.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

ISLE_TYPE(LayoutGroup) {
    type.Base<Behaviour>().Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

ISLE_TYPE(HorizontalOrVerticalLayoutGroup) {
    type.Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

ISLE_TYPE(HorizontalLayoutGroup) { type.Base<HorizontalOrVerticalLayoutGroup>(); }
ISLE_TYPE(VerticalLayoutGroup) { type.Base<HorizontalOrVerticalLayoutGroup>(); }

ISLE_TYPE(GridLayoutGroup) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace engine
