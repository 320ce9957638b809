#pragma once
#include "engine/physics/Rigidbody.h"
#include "modules/AbstractScriptableEvent.h"

namespace Addons::Modules::ScriptableVariables {

// Raised with the rigid body of whatever set a trigger off.
class ScriptableRigidbodyEvent : public AbstractScriptableEvent<engine::Rigidbody*> {};

}  // namespace Addons::Modules::ScriptableVariables
