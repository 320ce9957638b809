/*
 * Fixes the shared-variable template to int and adds no members.
 */
#pragma once
#include "modules/AbstractScriptableVariable.h"

namespace Addons::Modules::ScriptableVariables {

class ScriptableInt : public AbstractScriptableVariable<int> {};

}  // namespace Addons::Modules::ScriptableVariables
