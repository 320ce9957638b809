#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routines/Routine.h"

struct CoroutineExtensions {
    // Blends the renderer's own material towards `destinationMaterial` over `lerpTime`; each step blends
    // from what the previous one left, so the approach compounds. Unstarted.
    static engine::Routine MaterialLerp(engine::MeshRenderer* meshRenderer, float lerpTime,
                                        const engine::AnimationCurve& materialLerpCurve,
                                        const engine::Material* destinationMaterial);
    // The floats, colours and vectors set on `to`: those of `from` moved towards those of `to` by t (clamped to 0..1).
    static void Lerp(engine::Material& from, const engine::Material& to, float t);
};
