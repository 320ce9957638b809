/*
 * Supplies the fog texture: the one stored under mapTag if it loads, otherwise a new one filled
 * with defaultColor. GetFog first sets the camera limits, moved inwards by a positive offset, and
 * the quality, so both paths have them. This object owns the texture, and the returned pointer
 * lasts only while fog holds it.
 */
#include "shell/FogOfWarSpawn.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "toolkit/Helper.h"

ISLE_TYPE(FogOfWarSpawn) {
    type.Base<engine::Behaviour>()
        .Field("offset", &FogOfWarSpawn::offset)
        .Field("offsetTextureFog", &FogOfWarSpawn::offsetTextureFog)
        .Field("qualityOneUnit", &FogOfWarSpawn::qualityOneUnit)
        .Field("defaultColor", &FogOfWarSpawn::defaultColor)
        .Field("leftCameraBarrier", &FogOfWarSpawn::leftCameraBarrier)
        .Field("rightCameraBarrier", &FogOfWarSpawn::rightCameraBarrier)
        .Field("topCameraBarrier", &FogOfWarSpawn::topCameraBarrier)
        .Field("bottomCameraBarrier", &FogOfWarSpawn::bottomCameraBarrier);
}

namespace {
// Truncated towards zero; sizes far out of range stay out of range (the texture refuses them, logged)
// without overflowing the conversion.
int TextureSide(float value) {
    // The negated test also catches NaN, which could not be converted to int.
    if (!(value > 0)) return 0;
    return static_cast<int>(std::min(value, static_cast<float>(engine::Texture2D::kMaxSide + 1)));
}
}  // namespace

engine::Texture2D* FogOfWarSpawn::GetFog() {
    LeftCameraBarrier = leftCameraBarrier + offset;
    RightCameraBarrier = rightCameraBarrier - offset;
    TopCameraBarrier = topCameraBarrier - offset;
    BottomCameraBarrier = bottomCameraBarrier + offset;
    QualityOneUnit = qualityOneUnit;

    if (auto stored = Helper::LoadTexture(mapTag)) {
        fog = std::move(stored);
        return fog.get();
    }
    const float q = qualityOneUnit;
    // Quality 10, barriers at -5 and 5 and an offsetTextureFog of 1 give 10 * (10 + 2) = 120.
    const int w = TextureSide(q * (std::abs(rightCameraBarrier - leftCameraBarrier) + 2 * offsetTextureFog));
    const int h = TextureSide(q * std::abs(bottomCameraBarrier - offsetTextureFog));
    fog = std::make_unique<engine::Texture2D>(w, h);
    engine::Log::Info("Size: " + std::to_string(w) + " x " + std::to_string(h));
    // Sized from the texture's own pixels, not from w * h, so the counts agree even if the size
    // was refused.
    const std::vector<engine::Color32> pixels(fog->GetPixels32().size(), engine::Color32(defaultColor));
    fog->SetPixels32(pixels);
    fog->SetName("Fog");
    fog->Apply();
    fog->filterMode = engine::FilterMode::Trilinear;
    return fog.get();
}
