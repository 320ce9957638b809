#include "modules/NoFog.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSettings.h"

ISLE_TYPE(NoFog) { type.Base<engine::Behaviour>(); }

void NoFog::Start() { isFogEnabled = engine::RenderSettings::fog; }

void NoFog::OnPreRender() {
    // Taken again before each render, so a later change of the fog by other code is kept.
    isFogEnabled = engine::RenderSettings::fog;
    engine::RenderSettings::fog = false;
}

void NoFog::OnPostRender() { engine::RenderSettings::fog = isFogEnabled; }
