#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class LineRenderer;
}

// The scrolling guide lines drawn from the character to a place to go.
namespace GuideLine {

// counter += dt × speed (minus 1 past 1); the line's main texture is offset by (counter, 0).
void Scroll(engine::LineRenderer& line, float& counter, float speed);
// The character's head point: its position one unit up.
engine::Vector3 Head(engine::Vector3 character);
// target → entrance → above the entrance at head height → head.
std::vector<engine::Vector3> ThroughEntrance(engine::Vector3 target, engine::Vector3 entrance, engine::Vector3 head);

}  // namespace GuideLine
