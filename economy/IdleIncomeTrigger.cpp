#include "economy/IdleIncomeTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(IdleIncomeTrigger) { type.Base<engine::Behaviour>(); }

void IdleIncomeTrigger::SetIncomeValue(const std::string&) {}
