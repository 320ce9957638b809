/*
 * Hooks the close sound to the button's click in Awake, through WireClickSound.
 */
#include "shell/CloseButtonClicker.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/ClickSound.h"
#include "shell/UISounds.h"

ISLE_TYPE(CloseButtonClicker) { type.Base<engine::Behaviour>(); }

void CloseButtonClicker::Awake() { WireClickSound(*this, &UISounds::OnClickClosePanel); }
