/*
 * Registers the wall light's fields with the type registry under the string names given here, on
 * top of the Behaviour base. Each string is paired with one member of the class.
 */
#include "shell/SpriteWallLightController.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(SpriteWallLightController) {
    type.Base<engine::Behaviour>()
        .Field("lift", &SpriteWallLightController::lift)
        .Field("sizeVerticalOffset", &SpriteWallLightController::sizeVerticalOffset)
        .Field("sprite", &SpriteWallLightController::sprite)
        .Field("multiplyScale", &SpriteWallLightController::multiplyScale)
        .Field("defaultSizeHorizontal", &SpriteWallLightController::defaultSizeHorizontal)
        .Field("defaultForwardPosition", &SpriteWallLightController::defaultForwardPosition);
}
