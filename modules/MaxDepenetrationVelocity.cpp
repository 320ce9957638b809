/*
 * Passes the configured limit to the physics body on the same object, or logs a warning when there
 * is none.
 */
#include "modules/MaxDepenetrationVelocity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyDepenetration.h"
#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules {

ISLE_TYPE(MaxDepenetrationVelocity) {
    type.Base<engine::Behaviour>().Field("maxDepenetrationVelocity", &MaxDepenetrationVelocity::maxDepenetrationVelocity);
}

// The field is read here and not watched, so a later change to it does not reach the body by
// itself.
void MaxDepenetrationVelocity::Start() {
    if (auto* body = GetComponent<engine::Rigidbody>())
        engine::RigidbodyDepenetration::Set(*body, maxDepenetrationVelocity);
    else
        engine::Log::Warning("MaxDepenetrationVelocity '" + gameObject()->name() + "' has no rigid body");
}

}  // namespace Addons::Modules
