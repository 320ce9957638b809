#include "toolkit/CoroutineExtensions.h"

#include "engine/math/Mathf.h"
#include "engine/core/Ptr.h"
#include "engine/core/Time.h"

void CoroutineExtensions::Lerp(engine::Material& from, const engine::Material& to, float t) {
    t = engine::Mathf::Clamp01(t);
    const engine::ShaderProperties& target = to.properties();
    for (const auto& [id, value] : target.floats()) from.SetFloat(id, engine::Mathf::Lerp(from.GetFloat(id), value, t));
    for (const auto& [id, value] : target.colors()) from.SetColor(id, engine::Color::Lerp(from.GetColor(id), value, t));
    for (const auto& [id, value] : target.vectors())
        from.SetVector(id, engine::Vector4::Lerp(from.GetVector(id), value, t));
}

namespace {

engine::Routine MaterialLerpRoutine(engine::Ptr<engine::MeshRenderer> renderer, float lerpTime,
                                    engine::AnimationCurve curve, engine::Ptr<const engine::Material> destination) {
    float elapsed = 0;
    while (elapsed < lerpTime) {
        elapsed += engine::Time::deltaTime();
        if (!renderer || !destination) co_return;
        if (engine::Material* own = renderer->material())
            CoroutineExtensions::Lerp(*own, *destination, curve.Evaluate(elapsed / lerpTime));
        co_await engine::NextFrame{};
    }
}

}  // namespace

engine::Routine CoroutineExtensions::MaterialLerp(engine::MeshRenderer* meshRenderer, float lerpTime,
                                                  const engine::AnimationCurve& materialLerpCurve,
                                                  const engine::Material* destinationMaterial) {
    return MaterialLerpRoutine(engine::Ptr<engine::MeshRenderer>(meshRenderer), lerpTime, materialLerpCurve,
                               engine::Ptr<const engine::Material>(destinationMaterial));
}
