/*
 * Moves a guide line's texture and builds its points, keeping no state: the caller owns the scroll
 * counter.
 */
#include "game/GuideLine.h"

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace GuideLine {

void Scroll(engine::LineRenderer& line, float& counter, float speed) {
    counter += engine::Time::deltaTime() * speed;
    // Subtracting keeps the overshoot, so 1.02 becomes 0.02 instead of snapping to 0.
    if (counter > 1) counter -= 1;
    if (engine::Material* m = line.material()) m->SetMainTextureOffset({counter, 0});
}

engine::Vector3 Head(engine::Vector3 character) { return character + engine::Vector3::up(); }

std::vector<engine::Vector3> ThroughEntrance(engine::Vector3 target, engine::Vector3 entrance, engine::Vector3 head) {
    return {target, entrance, {entrance.x, head.y, entrance.z}, head};
}

}  // namespace GuideLine
