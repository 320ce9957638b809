/*
 * Turns the object's recent positions into a drawn line on each LateUpdate: record, reverse to
 * newest first, blend with the previous frame, interpolate, simplify, hand to the renderer. The
 * blended points are kept for the next frame, so the smoothing feeds on its own output. Awake and
 * OnDisable empty the lists, which keeps a re-enabled trail from reaching back to where it was
 * switched off. The drawing and colour methods do without a renderer when none is set;
 * HideLineRenderer finds or adds one.
 */
#include "toolkit/SmoothTrail.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/CurveCodecs.h"
#include "engine/render/LineUtility.h"
#include "toolkit/Spline.h"

ISLE_TYPE(SmoothTrail) {
    type.Base<TransformComponent>()
        .Field("trailMaxLength", &SmoothTrail::trailMaxLength)
        .Field("prevPointsAmount", &SmoothTrail::prevPointsAmount)
        .Field("trailSimplifyValue", &SmoothTrail::trailSimplifyValue)
        .Field("lerpMaskX", &SmoothTrail::lerpMaskX)
        .Field("lerpMaskY", &SmoothTrail::lerpMaskY)
        .Field("lerpMaskZ", &SmoothTrail::lerpMaskZ)
        .Field("splineInterpolationValue", &SmoothTrail::splineInterpolationValue)
        .Field("trailRenderer", &SmoothTrail::trailRenderer)
        .Method("HideLineRenderer", &SmoothTrail::HideLineRenderer);
}

engine::Color SmoothTrail::StartColor() const { return trailRenderer ? trailRenderer->startColor() : engine::Color{}; }
void SmoothTrail::SetStartColor(engine::Color value) {
    // SetColors takes both ends at once, so the other end is read back to keep it.
    if (trailRenderer) trailRenderer->SetColors(value, trailRenderer->endColor());
}
engine::Color SmoothTrail::EndColor() const { return trailRenderer ? trailRenderer->endColor() : engine::Color{}; }
void SmoothTrail::SetEndColor(engine::Color value) {
    if (trailRenderer) trailRenderer->SetColors(trailRenderer->startColor(), value);
}

void SmoothTrail::HideLineRenderer() {
    if (!trailRenderer) {
        engine::LineRenderer* line = GetComponent<engine::LineRenderer>();
        if (!line) line = gameObject()->AddComponent<engine::LineRenderer>();
        trailRenderer = line;
    }
    trailRenderer->SetHideFlags(engine::HideFlags::HideInInspector);
}

void SmoothTrail::Awake() {
    lastPositions.clear();
    prevTrailPositions.clear();
    trailPositions.clear();
}

void SmoothTrail::OnDisable() {
    lastPositions.clear();
    prevTrailPositions.clear();
    trailPositions.clear();
    // Emptying the lists does not touch the renderer, so its points are dropped separately.
    if (trailRenderer) trailRenderer->SetPositionCount(0);
}

void SmoothTrail::LateUpdate() {
    lastPositions.push_back(Position());
    // One in and one out keeps a full list at its length: with 3, the fourth position pushes out
    // the first. With 0, the new position itself is removed at once.
    if (static_cast<int>(lastPositions.size()) > prevPointsAmount) lastPositions.erase(lastPositions.begin());

    std::vector<engine::Vector3> positions(lastPositions.rbegin(), lastPositions.rend());
    // While the list still grows, the sizes differ and the raw positions pass through; with 3
    // points, blending begins on the fourth frame.
    if (positions.size() == prevTrailPositions.size()) {
        const float n = static_cast<float>(positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            // With four points u is 1, 0.75, 0.5 and 0.25 from the head on. A mask value of 1
            // takes the new coordinate, 0 holds the old one.
            const float u = 1.0f - static_cast<float>(i) / n;
            const engine::Vector3 prev = prevTrailPositions[i];
            engine::Vector3& p = positions[i];
            p.x = prev.x + (p.x - prev.x) * engine::Mathf::Clamp01(lerpMaskX.Evaluate(u));
            p.y = prev.y + (p.y - prev.y) * engine::Mathf::Clamp01(lerpMaskY.Evaluate(u));
            p.z = prev.z + (p.z - prev.z) * engine::Mathf::Clamp01(lerpMaskZ.Evaluate(u));
        }
    }
    // Saved before the spline adds points, because the size test above compares recorded counts.
    prevTrailPositions = positions;

    const std::vector<engine::Vector3> interpolated =
        Utilities::Spline::Interpolate(positions, splineInterpolationValue, 1.0f);
    engine::LineUtility::Simplify(interpolated, trailSimplifyValue, trailPositions);
    // When simplification leaves just the two ends, a point from the middle of the curve is put
    // back between them.
    if (trailPositions.size() == 2) trailPositions.insert(trailPositions.begin() + 1, interpolated[interpolated.size() / 2]);
    if (trailRenderer) trailRenderer->SetPositions(trailPositions);
}
