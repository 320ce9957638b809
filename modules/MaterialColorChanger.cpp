/*
 * Cycles the colour of the object's material through a gradient. Awake finds the renderer, and
 * while the component is enabled a looping coroutine advances t_ and writes the colour sampled
 * there. Each enabling starts again from the gradient's beginning.
 */
#include "modules/MaterialColorChanger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/CurveCodecs.h"
#include "engine/render/Shader.h"
#include "toolkit/CoroutineUtils.h"

ISLE_TYPE(MaterialColorChanger) {
    type.Base<engine::Behaviour>()
        .Field("colorGradient", &MaterialColorChanger::colorGradient)
        .Field("colorChangeSpeed", &MaterialColorChanger::colorChangeSpeed);
}

int MaterialColorChanger::color() {
    static const int id = engine::Shader::PropertyToID("_Color");
    return id;
}

void MaterialColorChanger::Awake() {
    meshRenderer = GetComponent<engine::MeshRenderer>();
    if (!meshRenderer) engine::Log::Warning("MaterialColorChanger '" + gameObject()->name() + "' has no mesh renderer");
}

void MaterialColorChanger::OnEnable() {
    t_ = 0.0f;
    StartCoroutine(CoroutineUtils::LoopExecute(
        [this] {
            // The clamp makes t_ land on exactly 1, so the gradient's end is shown for one step
            // before the wrap: steps of 0.15 go 0.9, 1, 0.
            if (t_ >= 1.0f)
                t_ = 0.0f;
            else
                t_ = std::min(t_ + engine::Time::deltaTime() * colorChangeSpeed, 1.0f);
            // The renderer's own copy: its material() is made once and kept by the renderer.
            if (meshRenderer)
                if (engine::Material* m = meshRenderer->material()) m->SetColor(color(), colorGradient.Evaluate(t_));
        },
        YieldInstruction{}));
}

// Ends the loop OnEnable started, so that enabling again does not leave two loops moving t_.
void MaterialColorChanger::OnDisable() { StopAllCoroutines(); }
