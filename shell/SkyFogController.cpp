/*
 * Chooses one preset in Awake and applies its gradient to the sky object and its colour to the
 * global fog setting. PresetIndex only makes the choice; Awake deals with missing presets and a
 * missing sky object.
 */
#include "shell/SkyFogController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/CurveCodecs.h"
#include "engine/render/RenderSettings.h"
#include "game/SaveDataManager.h"
#include "toolkit/Helper.h"

ISLE_TYPE(GradientSky) { type.Field("Gradient", &GradientSky::Gradient).Field("Fog", &GradientSky::Fog); }
ISLE_TYPE(SkyFogController) {
    type.Base<engine::Behaviour>()
        .Field("presets", &SkyFogController::presets)
        .Field("gradientSkyObject", &SkyFogController::gradientSkyObject)
        .Field("isTest", &SkyFogController::isTest)
        .Field("indexTest", &SkyFogController::indexTest)
        .Method("OnValidate", &SkyFogController::OnValidate);
}

int SkyFogController::PresetIndex() const {
    const int count = static_cast<int>(presets.size());
    // Has to come before the modulo below, which would divide by zero for an empty list.
    if (count == 0) return -1;
    if (isTest) {
        // A test index outside the list goes straight to the clock; the saved island is not tried.
        if (indexTest >= 0 && indexTest < count) return indexTest;
        engine::Log::Warning("SkyFogController " + gameObject()->name() + ": test index " + std::to_string(indexTest) +
                             " is outside the presets; the clock picks");
    } else {
        const int island = SaveDataManager::GetSaveGameData().indexLevel;
        if (island >= 0 && island < count) return island;
    }
    // With 3 presets and a saved island of 3, millisecond 500 gives 500 % 3 = 2, the last preset.
    return Helper::ClockMillisecond() % count;
}

void SkyFogController::Awake() {
    const int index = PresetIndex();
    if (index < 0) {
        engine::Log::Warning("SkyFogController " + gameObject()->name() + ": no presets; sky and fog stay");
        return;
    }
    const GradientSky& preset = presets[static_cast<size_t>(index)];
    if (gradientSkyObject) gradientSkyObject->SetGradient(preset.Gradient);
    else engine::Log::Warning("SkyFogController " + gameObject()->name() + ": no sky object; only the fog changes");
    engine::RenderSettings::fogColor = preset.Fog;
}

void SkyFogController::OnValidate() {
    // With 3 presets, 7 becomes 2. For an empty list the upper bound is -1 and the outer max still
    // gives 0, where std::clamp would get its bounds in the wrong order.
    indexTest = std::max(0, std::min(indexTest, static_cast<int>(presets.size()) - 1));
}
