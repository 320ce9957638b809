/*
 * Lays a line renderer's points along an arc on request, and holds a small component that looks up
 * its collider at start.
 */
#include "economy/LineRendererOilPump.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/LineRenderer.h"

ISLE_TYPE(LineRendererOilPump) {
    type.Base<engine::Behaviour>()
        .Field("startPoint", &LineRendererOilPump::startPoint)
        .Field("countPointLine", &LineRendererOilPump::countPointLine)
        .Method("ReworkLine", &LineRendererOilPump::ReworkLine);
}
ISLE_TYPE(PumpVisualController) { type.Base<engine::Behaviour>(); }

void LineRendererOilPump::ReworkLine() {
    auto* line = GetComponent<engine::LineRenderer>();
    // A count of 0 must stop here, before the division below.
    if (!line || countPointLine <= 0) return;
    line->SetPositionCount(countPointLine);
    line->SetPosition(0, startPoint);
    // The arc's radius is the start height, and its centre lies at height 0 under the start point.
    engine::Vector3 v(0, startPoint.y, 0);
    // Ten points give steps of 9 degrees around z.
    const engine::Quaternion step = engine::Quaternion::Euler(0, 0, static_cast<float>(90 / countPointLine));
    for (int i = 1; i < countPointLine; ++i) {
        line->SetPosition(i, engine::Vector3(startPoint.x, 0, startPoint.z) + v);
        v = step * v;
    }
}

void PumpVisualController::Start() { collider = GetComponent<engine::Collider>(); }
