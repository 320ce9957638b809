/*
 * Shows progress by writing a cutoff value into the renderer's material, which Awake must fetch
 * first; until then SetProgress does nothing.
 */
#include "modules/RadialProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

ISLE_TYPE(RadialProgressBar) {
    type.Base<engine::Behaviour>().Field("fillAmount", &RadialProgressBar::fillAmount).Method("SetProgress", &RadialProgressBar::SetProgress);
}

int RadialProgressBar::Cutoff() {
    // The static makes the name lookup happen once.
    static const int id = engine::Shader::PropertyToID("_Cutoff");
    return id;
}

void RadialProgressBar::Awake() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) thisMaterial = renderer->material();
    if (!thisMaterial) engine::Log::Warning("RadialProgressBar '" + gameObject()->name() + "' has no mesh renderer material");
    SetProgress(fillAmount);
}

void RadialProgressBar::SetProgress(float value) {
    // Progress 0.25 gives 0.75; 1 or more gives 0.005, and 0 or less gives 1. fillAmount is not
    // updated.
    if (thisMaterial) thisMaterial->SetFloat(Cutoff(), engine::Mathf::Clamp(1.0f - value, 0.005f, 1.0f));
}
