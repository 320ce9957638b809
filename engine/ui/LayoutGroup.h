#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Base of the layout groups: positions (and maybe sizes) the active child rectangles of its object.
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Lays out the children now.
    virtual void SetLayout() = 0;

protected:
    // Active children with a RectTransform that take part in layout, in sibling order (a list the
    // group keeps, so a frame's layout needs no fresh buffer).
    const std::vector<RectTransform*>& LayoutChildren() const;
    // The group's rectangle size minus padding.
    Vector2 InnerSize() const;
    float PaddingStart(int axis) const { return axis == 0 ? float(padding.left) : float(padding.top); }
    float Alignment(int axis) const { return AnchorFraction(childAlignment, axis); }
    // Places a child `pos` from the left (axis 0) or top (axis 1) edge of the group, with `size`.
    static void PlaceChild(RectTransform& child, int axis, float pos, float size);

private:
    mutable std::vector<RectTransform*> children_;
};

// Lays children in a row (horizontal) or a column (vertical, top to bottom).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    void SetLayout() override;

protected:
    virtual bool IsVertical() const = 0;

private:
    void LayoutMainAxis(const std::vector<RectTransform*>& children, int axis);
    void LayoutCrossAxis(const std::vector<RectTransform*>& children, int axis);
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    std::vector<RectTransform*> ordered_;
    std::vector<float> sizes_, flex_, slots_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    bool IsVertical() const override { return true; }
};

// Lays children in a grid of equal cells.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
};

// Lays out a UI tree now, parents before children.
struct LayoutRebuilder {
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine
