#include "modules/MovementDirectionTracker.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules {

ISLE_TYPE(MovementDirectionTracker) { type.Base<engine::Behaviour>(); }

void MovementDirectionTracker::Awake() {
    // Starts where the object stands, so the first frame reports no jump from the origin.
    thisFramePosition = lastFramePosition = transform()->position();
}

void MovementDirectionTracker::LateUpdate() {
    lastFramePosition = thisFramePosition;
    thisFramePosition = transform()->position();
}

engine::Vector3 MovementDirectionTracker::NormalizedMovementDirection() const {
    return (transform()->position() - lastFramePosition).normalized();
}

}  // namespace Addons::Modules
