/*
 * Reads the one-shop flag once, in Start, so a later change of the flag fires neither event again.
 */
#include "game/ABOneShop.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"

ISLE_TYPE(ABOneShop) {
    type.Base<engine::Behaviour>().Field("onEnabled", &ABOneShop::onEnabled).Field("onDisabled", &ABOneShop::onDisabled);
}

void ABOneShop::Start() {
    if (ABSettings::IsOneShop())
        onEnabled.Invoke();
    else
        onDisabled.Invoke();
}
