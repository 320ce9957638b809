/*
 * Each setter reads the material's current pair, swaps one component through Vector2Utils and
 * writes the whole pair back, so an X and a Y call made one after the other both last. The
 * material passed in is changed in place.
 */
#include "modules/MaterialUtils.h"

#include "toolkit/VectorUtils.h"

namespace Utilities {

void MaterialUtils::SetTextureOffsetX(engine::Material& material, float x) {
    material.SetMainTextureOffset(Vector2Utils::SetX(material.mainTextureOffset(), x));
}
void MaterialUtils::SetTextureOffsetY(engine::Material& material, float y) {
    material.SetMainTextureOffset(Vector2Utils::SetY(material.mainTextureOffset(), y));
}
void MaterialUtils::SetTextureScaleX(engine::Material& material, float x) {
    material.SetMainTextureScale(Vector2Utils::SetX(material.mainTextureScale(), x));
}
void MaterialUtils::SetTextureScaleY(engine::Material& material, float y) {
    material.SetMainTextureScale(Vector2Utils::SetY(material.mainTextureScale(), y));
}

}  // namespace Utilities
