/*
 * Registers the light's fields for reflection on top of those of Behaviour; each string is the
 * name under which its member can be found.
 */
#include "engine/render/Light.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

ISLE_TYPE(Light) {
    type.Base<Behaviour>()
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("cullingMask", &Light::cullingMask);
}

}  // namespace engine
