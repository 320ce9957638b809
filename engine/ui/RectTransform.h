#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

// A UI rectangle, kept as a component next to the object's Transform (the Transform still holds the
// pose, so scale and rotation tweens on UI objects work as usual). The rectangle is laid out in the
// parent's rectangle by anchors, pivot, anchored position and size delta; the result is written into
// the Transform's local x/y whenever the layout is read. Moving the Transform directly moves the
// anchored position by the same amount.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // Designer fields.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // The rectangle in local space (origin at the pivot).
    Rect rect() const;
    // The parent's rectangle (a zero rectangle without a parent RectTransform).
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;

    Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    Vector2 offsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one() - pivot); }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, inset from it, with the given size along that edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Stretch to fill the parent (anchors 0..1, no offsets).
    void Stretch();

    // Corners in world space (screen pixels for an overlay canvas): bottom-left, top-left, top-right,
    // bottom-right.
    std::array<Vector3, 4> GetWorldCorners();
    std::array<Vector3, 4> GetLocalCorners() const;

    // Writes the layout of this rectangle and its RectTransform ancestors into their Transforms.
    void SyncChain();
    // Writes the layout of this rectangle and the RectTransforms below it (top-down, each laid in its
    // parent's rectangle). Objects switched off are skipped with what is below them, and laid out
    // when they come back.
    void SyncTree();
    // Writes the layout of this rectangle alone.
    void SyncSelf();

    void Awake() override;

private:
    void SyncSelfIn(const Rect& parent);
    void SyncTreeIn(const Rect& parent);
    Rect RectIn(const Rect& parent) const;
    Vector2 ComputeLocalPosition(const Rect& parent) const;

    Vector2 written_{0, 0};
    bool hasWritten_ = false;
    // The parent's RectTransform, found again when this transform changes parent.
    mutable Ptr<RectTransform> parentRect_;
    mutable uint32_t parentVersion_ = 0;
    mutable bool parentKnown_ = false;
};

// Screen/rectangle helpers for overlay canvases (the camera must be null for overlay).
struct RectTransformUtility {
    // The screen point in the rectangle's local space (pivot origin); false when the rectangle's plane
    // is edge-on to the screen.
    static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    // Edges inclusive.
    static bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
};

}  // namespace engine
