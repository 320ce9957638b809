/*
 * Samples the gradient at 0, 0.5 and 1 and writes the three colours to the global render settings,
 * on Awake and on SetGradient. Assigning the field directly does not change the sky until Apply
 * runs.
 */
#include "shell/GradientSkyObject.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/CurveCodecs.h"
#include "engine/render/RenderSettings.h"

ISLE_TYPE(GradientSkyObject) { type.Base<engine::Behaviour>().Field("gradient", &GradientSkyObject::gradient); }

void GradientSkyObject::SetGradient(const engine::Gradient& value) {
    gradient = value;
    Apply();
}

void GradientSkyObject::Apply() const {
    engine::RenderSettings::skyBottomColor = gradient.Evaluate(0);
    engine::RenderSettings::skyHorizonColor = gradient.Evaluate(0.5f);
    engine::RenderSettings::skyTopColor = gradient.Evaluate(1);
}
