#pragma once
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline drawn as a camera-facing strip. Width along the line is widthCurve (0..1 over the line)
// times widthMultiplier; colour along the line is colorGradient.
class LineRenderer : public Renderer {
public:
    Bounds bounds() const override;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }
    // Out-of-range indices are logged and ignored (reads give zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& values) { positions = values; }

    float startWidth() const { return widthCurve.Evaluate(0.0f) * widthMultiplier; }
    float endWidth() const { return widthCurve.Evaluate(1.0f) * widthMultiplier; }
    // Straight width from start to end (widthMultiplier becomes 1).
    void SetWidths(float start, float end);
    Color startColor() const { return colorGradient.Evaluate(0.0f); }
    Color endColor() const { return colorGradient.Evaluate(1.0f); }
    // Two-key gradient from start to end.
    void SetColors(Color start, Color end);
    // Width and colour at a fraction of the line.
    float WidthAt(float t) const { return widthCurve.Evaluate(t) * widthMultiplier; }
    Color ColorAt(float t) const { return colorGradient.Evaluate(t); }

    std::vector<Vector3> positions;
    AnimationCurve widthCurve{Keyframe(0.0f, 1.0f), Keyframe(1.0f, 1.0f)};
    float widthMultiplier = 1.0f;
    Gradient colorGradient;
    bool useWorldSpace = true;
    bool loop = false;
    int numCornerVertices = 0;
    int numCapVertices = 0;
};

}  // namespace engine
