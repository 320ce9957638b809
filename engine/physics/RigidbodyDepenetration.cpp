/*
 * Reads and writes the push-out speed limit held in a body's physics record, which has to exist
 * when either is called.
 */
#include "engine/physics/RigidbodyDepenetration.h"

#include <algorithm>

#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

float RigidbodyDepenetration::Get(const Rigidbody& body) { return body.physicsRecord().maxDepenetrationVelocity; }

void RigidbodyDepenetration::Set(Rigidbody& body, float value) {
    // NaN also becomes 0, because std::max keeps its first argument when the comparison fails.
    body.physicsRecord().maxDepenetrationVelocity = std::max(0.0f, value);
}

}  // namespace engine
