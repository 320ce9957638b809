/*
 * Turns a launch into a list of points spaced evenly in time and shows them as dots or a line.
 * UpdateBySettings sizes that list and creates, reuses or destroys the visual objects;
 * UpdateTrajectory then fills the list and moves them. CalculateLandingPoint casts rays along the
 * stored points, so it answers for the launch last given to UpdateTrajectory. Changes to the point
 * count, the prefabs or the display mode need another UpdateBySettings, while the time step, layer
 * mask and cursor offset are read on use.
 */
#include "modules/Trajectory.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/CurveCodecs.h"
#include "engine/scene/Instantiate.h"
#include "toolkit/AlphaAnimatedMesh.h"
#include "toolkit/ColorUtil.h"

namespace Addons::Modules {

ISLE_TYPE(TrajectorySettings) {
    type.Base<engine::SettingsAsset>()
        .Field("useLineRendererInsteadOfDots", &TrajectorySettings::useLineRendererInsteadOfDots)
        .Field("dotPrefab", &TrajectorySettings::dotPrefab)
        .Field("linePrefab", &TrajectorySettings::linePrefab)
        .Field("landingPointCursorPrefab", &TrajectorySettings::landingPointCursorPrefab)
        .Field("timeStepBetweenPoints", &TrajectorySettings::timeStepBetweenPoints)
        .Field("pointsAmountToSimulate", &TrajectorySettings::pointsAmountToSimulate)
        .Field("showLandingPoint", &TrajectorySettings::showLandingPoint)
        .Field("landingPointCursorOffset", &TrajectorySettings::landingPointCursorOffset)
        .Field("lerpDotsMaterialAlpha", &TrajectorySettings::lerpDotsMaterialAlpha)
        .Field("lerpAlphaCurve", &TrajectorySettings::lerpAlphaCurve)
        .Field("collisionLayerMask", &TrajectorySettings::collisionLayerMask)
        .Field("rawDesiredRotationPerSecInAir", &TrajectorySettings::rawDesiredRotationPerSecInAir);
}

ISLE_TYPE(Trajectory) {
    type.Base<engine::Behaviour>().Field("settings", &Trajectory::settings).Method("UpdateBySettings", &Trajectory::UpdateBySettings);
}

namespace {

// Dropping y makes the magnitude a distance or speed along the ground.
engine::Vector3 Horizontal(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

// Trims from the back, so dot i stays paired with point i. An entry whose transform is already
// gone is just popped.
void Trajectory::DestroyDots(std::size_t keep) {
    while (dots.size() > keep) {
        if (dots.back()) engine::Object::Destroy(dots.back()->gameObject());
        dots.pop_back();
    }
}

void Trajectory::UpdateBySettings() {
    if (!settings) {
        engine::Log::Warning("Trajectory '" + gameObject()->name() + "' has no settings");
        return;
    }
    const TrajectorySettings& s = *settings;
    // A negative amount must be clamped before the cast: -5 becomes 0 here, but would wrap to a
    // huge unsigned size otherwise.
    const auto count = static_cast<std::size_t>(std::max(0, s.pointsAmountToSimulate));
    trajectoryPositions.resize(count);

    // An existing cursor is kept, so repeated calls don't stack up copies.
    if (s.showLandingPoint && !landingPointCursor && s.landingPointCursorPrefab) {
        if (auto* cursor = engine::Instantiate(s.landingPointCursorPrefab.get(), transform())) landingPointCursor = cursor->transform();
    } else if (!s.showLandingPoint && landingPointCursor) {
        engine::Object::Destroy(landingPointCursor->gameObject());
        landingPointCursor = nullptr;
    }

    if (s.useLineRendererInsteadOfDots) {
        // Dots of an earlier dot mode would stay frozen on screen.
        DestroyDots(0);
        if (!lineRenderer && s.linePrefab)
            if (auto* line = engine::Instantiate(s.linePrefab.get(), transform()))
                lineRenderer = line->GetComponentInChildren<engine::LineRenderer>(true);
        if (lineRenderer) lineRenderer->SetPositionCount(static_cast<int>(count));
        return;
    }
    if (lineRenderer) {
        engine::Object::Destroy(lineRenderer->gameObject());
        lineRenderer = nullptr;
    }
    // Surplus dots go first, then missing ones are added, so the rest are reused: going from 150
    // points to 100 destroys 50 dots, and going back creates 50.
    DestroyDots(count);
    while (dots.size() < count && s.dotPrefab) {
        auto* dot = engine::Instantiate(s.dotPrefab.get(), transform());
        // Without this exit a failed instantiation would loop forever, since the dot count would
        // not grow.
        if (!dot) break;
        dots.emplace_back(dot->transform());
    }
    if (!s.lerpDotsMaterialAlpha) return;
    // Spreads the curve over the whole row: five dots sample it at 0, 0.25, 0.5, 0.75 and 1.
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (!dots[i]) continue;
        // One dot sits at the start of the curve.
        const float t = dots.size() > 1 ? static_cast<float>(i) / static_cast<float>(dots.size() - 1) : 0.0f;
        if (auto* fade = dots[i]->gameObject()->GetComponent<AlphaAnimatedMesh>())
            fade->SetColor(ColorUtil::SetAlpha(fade->GetColor(), s.lerpAlphaCurve.Evaluate(t)));
    }
}

void Trajectory::UpdateTrajectory(engine::Vector3 startPoint, engine::Vector3 launchSpeedVector) {
    if (!settings) return;
    const engine::Vector3 h = Horizontal(launchSpeedVector);
    // Gravity keeps its sign and is added below, so a downward pull is negative. With v.y 5, g -10
    // and t 0.5 the height is 2.5 - 1.25 = 1.25.
    const float g = engine::Physics::gravity().y;
    for (std::size_t i = 0; i < trajectoryPositions.size(); ++i) {
        // Point 0 has t = 0 and so lies exactly on startPoint.
        const float t = settings->timeStepBetweenPoints * static_cast<float>(i);
        const engine::Vector3 d = h * t;
        // v.y t + g t^2 / 2, in the time form, so a launch without horizontal speed needs no division.
        const float height = launchSpeedVector.y * t + g * t * t * 0.5f;
        const engine::Vector3 point = startPoint + engine::Vector3{d.x, height, d.z};
        trajectoryPositions[i] = point;
        // There may be fewer dots than points, in line mode or without a dot prefab, so each index
        // is checked.
        if (i < dots.size() && dots[i]) dots[i]->SetPosition(point);
        if (lineRenderer && static_cast<int>(i) < lineRenderer->positionCount())
            lineRenderer->SetPosition(static_cast<int>(i), point);
    }
    // Must follow the loop, because the landing search reads the points just written.
    if (settings->showLandingPoint && landingPointCursor)
        if (const auto landing = CalculateLandingPoint())
            landingPointCursor->SetPosition(*landing + settings->landingPointCursorOffset);
}

// Tests the path one straight segment at a time from the start, so the first hit found is the
// earliest along the path. Fewer than two points, or no hit, give nullopt.
std::optional<engine::Vector3> Trajectory::CalculateLandingPoint() const {
    const int mask = settings ? settings->collisionLayerMask : engine::Physics::DefaultRaycastLayers;
    for (std::size_t i = 1; i < trajectoryPositions.size(); ++i) {
        const engine::Vector3 from = trajectoryPositions[i - 1];
        const engine::Vector3 segment = trajectoryPositions[i] - from;
        const float length = segment.magnitude();
        // Equal neighbours, as with a time step of 0, have no direction, and dividing by their
        // length would be a division by zero.
        if (length <= 0.0f) continue;
        engine::RaycastHit hit;
        // The ray is cut to the segment's length; a longer one could hit something the curve bends
        // away from before reaching it.
        if (engine::Physics::Raycast(from, segment / length, hit, length, mask)) return hit.point;
    }
    return std::nullopt;
}

// Horizontal speed is constant in flight, so height plays no part: 6 units at a horizontal speed
// of 3 take 2 seconds.
float Trajectory::CalculateFlightTime(float travelDistXZ, engine::Vector3 launchSpeedVector) const {
    const float speed = Horizontal(launchSpeedVector).magnitude();
    return speed > 0.0f ? travelDistXZ / speed : 0.0f;
}

// Rounds the desired rotation up to whole turns and also hands back the flight time. A flight of
// 1.5 seconds at 360 degrees per second with no initial rotation gives 540, which is 1.5 turns, so
// the result is 720. An exact 360 stays 360.
float Trajectory::CalculateRotationAmountPerFlight(engine::Vector3 startPoint, engine::Vector3 landingPoint,
                                                   engine::Vector3 launchSpeedVector, float initialRotation,
                                                   float& calculatedFlightTime) const {
    calculatedFlightTime = CalculateFlightTime(Horizontal(landingPoint - startPoint).magnitude(), launchSpeedVector);
    const float perSec = settings ? settings->rawDesiredRotationPerSecInAir : 0.0f;
    return 360.0f * std::ceil((calculatedFlightTime * perSec + initialRotation) / 360.0f);
}

}  // namespace Addons::Modules
