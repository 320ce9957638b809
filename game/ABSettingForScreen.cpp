/*
 * Registers the splash flag with the reflection system under its member name.
 */
#include "game/ABSettingForScreen.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(ABSettingForScreen) {
    type.Base<engine::Behaviour>().Order(-200).Field("_isChangeScreen", &ABSettingForScreen::_isChangeScreen);
}
