/*
 * Fixes the shared-variable template to a three-component vector and adds no members of its own.
 */
#pragma once
#include "engine/math/Vector3.h"
#include "modules/AbstractScriptableVariable.h"

namespace Addons::Modules::ScriptableVariables {

class ScriptableVector3 : public AbstractScriptableVariable<engine::Vector3> {};

}  // namespace Addons::Modules::ScriptableVariables
