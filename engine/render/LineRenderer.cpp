/*
 * Implements the point access, width and colour shortcuts and world bounds of a polyline, and
 * registers its fields for reflection. The shortcuts write the same curve and gradient that the
 * bounds and the header's getters read.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/CurveCodecs.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " out of range");
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetWidths(float start, float end) {
    widthCurve = AnimationCurve::Linear(0.0f, start, 1.0f, end);
    widthMultiplier = 1.0f;
}

void LineRenderer::SetColors(Color start, Color end) {
    // Alpha has its own key list in the gradient, so both ends are passed twice.
    colorGradient.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

Bounds LineRenderer::bounds() const {
    if (positions.empty()) return Bounds(transform()->position(), Vector3::zero());
    const Matrix4x4& m = localToWorldMatrix();
    auto world = [&](Vector3 p) { return useWorldSpace ? p : m.MultiplyPoint3x4(p); };
    // Starting from the first point keeps the world origin out of the box.
    Bounds b(world(positions[0]), Vector3::zero());
    for (const auto& p : positions) b.Encapsulate(world(p));
    // The box is grown by the largest absolute key value, since the strip extends beyond its
    // centre points.
    float widest = 0.0f;
    for (const auto& k : widthCurve.keys()) widest = Mathf::Max(widest, Mathf::Abs(k.value));
    b.Expand(widest * widthMultiplier);
    return b;
}

ISLE_TYPE(LineRenderer) {
    type.Base<Renderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("widthCurve", &LineRenderer::widthCurve)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("colorGradient", &LineRenderer::colorGradient)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop);
}

}  // namespace engine
