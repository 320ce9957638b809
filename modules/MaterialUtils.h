#pragma once
#include "engine/render/Material.h"

namespace Utilities {

// One component of the main texture's offset or scale replaced, the other kept.
struct MaterialUtils {
    static void SetTextureOffsetX(engine::Material& material, float x);
    static void SetTextureOffsetY(engine::Material& material, float y);
    static void SetTextureScaleX(engine::Material& material, float x);
    static void SetTextureScaleY(engine::Material& material, float y);
};

}  // namespace Utilities
