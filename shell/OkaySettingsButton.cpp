/*
 * Connects the okay sound to this button once, in Start, through the shared WireClickSound helper,
 * and keeps no state.
 */
#include "shell/OkaySettingsButton.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/ClickSound.h"
#include "shell/UISounds.h"

ISLE_TYPE(OkaySettingsButton) { type.Base<engine::Behaviour>(); }

void OkaySettingsButton::Start() { WireClickSound(*this, &UISounds::OnClickOkaySettingsButton); }
