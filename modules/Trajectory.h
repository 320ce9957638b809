#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "modules/TrajectorySettings.h"

namespace Addons::Modules {

// Previews the ballistic path of a launch as dots or a line, with a cursor where it first hits.
class Trajectory : public engine::Behaviour {
public:
    engine::Ptr<TrajectorySettings> settings;
    std::vector<engine::Vector3> trajectoryPositions;
    std::vector<engine::Ptr<engine::Transform>> dots;
    engine::Ptr<engine::LineRenderer> lineRenderer;
    engine::Ptr<engine::Transform> landingPointCursor;

    // Makes or removes the dots, the line and the cursor to match the settings.
    void UpdateBySettings();
    // A launch without horizontal speed rises and falls straight up.
    void UpdateTrajectory(engine::Vector3 startPoint, engine::Vector3 launchSpeedVector);
    std::optional<engine::Vector3> CalculateLandingPoint() const;
    // 0 without horizontal speed.
    float CalculateFlightTime(float travelDistXZ, engine::Vector3 launchSpeedVector) const;
    float CalculateRotationAmountPerFlight(engine::Vector3 startPoint, engine::Vector3 landingPoint,
                                           engine::Vector3 launchSpeedVector, float initialRotation,
                                           float& calculatedFlightTime) const;

    void Awake() override { UpdateBySettings(); }

private:
    void DestroyDots(std::size_t keep);
};

}  // namespace Addons::Modules
