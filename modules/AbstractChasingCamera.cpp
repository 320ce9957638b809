/*
 * Eases the camera towards a target position supplied by a subclass. OnEnable makes one step that
 * ignores the axis constraints; after that either LateUpdate or a fixed-update coroutine drives
 * UpdatePosition, as the current settings choose. The settings are read again at each step, so a
 * new offset or factor needs no restart.
 */
#include "modules/AbstractChasingCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Routine.h"

namespace Addons::Modules::ChasingCamera {

ISLE_TYPE(AbstractChasingCamera) {
    type.Base<engine::Behaviour>()
        .Field("defaultSettings", &AbstractChasingCamera::defaultSettings)
        .Field("allowSwitchToAlternativeSettings", &AbstractChasingCamera::allowSwitchToAlternativeSettings)
        .Field("alternativeSettings", &AbstractChasingCamera::alternativeSettings)
        .Method("Tick", &AbstractChasingCamera::Tick)
        .Method("ChangeSettings", &AbstractChasingCamera::ChangeSettings)
        .Method("UpdateCameraParams", &AbstractChasingCamera::UpdateCameraParams);
}

engine::Transform* AbstractChasingCamera::CachedCameraTransform() {
    if (!_cachedCameraTransform) _cachedCameraTransform = transform();
    return _cachedCameraTransform.get();
}

engine::Camera* AbstractChasingCamera::Camera() {
    if (!_camera) _camera = GetComponent<engine::Camera>();
    return _camera.get();
}

void AbstractChasingCamera::UpdatePosition(bool ignoreConstraints) {
    const ChasingCameraSettings* s = CurrentSettings();
    if (!s || !HasTargetPosition()) return;
    engine::Transform* t = CachedCameraTransform();
    const engine::Vector3 p = t->position();
    const engine::Vector3 goal = GetTargetPosition() + s->GetOffset();
    // Clamping keeps a factor above 1 from overshooting the goal. With 0.25, a camera at 0 and a
    // goal at 10 moves to 2.5, then to 4.375: each step covers a quarter of what is left, whatever
    // the time between steps.
    const float k = engine::Mathf::Clamp01(s->lerpParamT);
    engine::Vector3 next = p + (goal - p) * k;
    if (!ignoreConstraints) {
        // A constrained axis keeps the camera's present coordinate, not the target's.
        if (s->constraintPosX) next.x = p.x;
        if (s->constraintPosY) next.y = p.y;
        if (s->constraintPosZ) next.z = p.z;
    }
    t->SetPosition(next);
}

void AbstractChasingCamera::Tick() {
    if (HasTargetPosition()) UpdatePosition(false);
}

void AbstractChasingCamera::StartStepRoutine() {
    engine::Ptr<AbstractChasingCamera> self(this);
    // The pointer is passed as a parameter because a coroutine copies its parameters into its own
    // frame, while captures would die with this temporary lambda. The loop ends once the camera is
    // gone.
    afterStepRoutine = StartCoroutine([](engine::Ptr<AbstractChasingCamera> camera) -> engine::Routine {
        while (camera) {
            camera->Tick();
            co_await engine::WaitForFixedUpdate{};
        }
    }(self));
}

void AbstractChasingCamera::StopStepRoutine() {
    StopCoroutine(afterStepRoutine);
    afterStepRoutine = {};
}

void AbstractChasingCamera::OnEnable() {
    if (!CurrentSettings()) {
        engine::Log::Warning("Chasing camera '" + gameObject()->name() + "' has no settings");
        return;
    }
    // One step by the usual factor, not a jump to the goal, unless the factor is 1 or more.
    UpdatePosition(true);
    if (UsesPhysicsSteps()) StartStepRoutine();
}

void AbstractChasingCamera::OnDisable() { StopStepRoutine(); }

void AbstractChasingCamera::LateUpdate() {
    if (!UsesPhysicsSteps() && HasTargetPosition()) UpdatePosition(false);
}

void AbstractChasingCamera::ChangeSettings(bool useAlternative) {
    // Read before the assignment, since UsesPhysicsSteps looks at the settings being replaced. If
    // the chosen asset is empty, CurrentSettings falls back to defaultSettings. A disabled camera
    // starts no routine here; OnEnable does that later.
    const bool before = UsesPhysicsSteps();
    _currentSettings = useAlternative ? alternativeSettings : defaultSettings;
    // Switching between frame and physics-step updates at once, so the camera neither moves twice
    // per frame nor stops.
    if (isActiveAndEnabled() && before != UsesPhysicsSteps()) {
        StopStepRoutine();
        if (UsesPhysicsSteps()) StartStepRoutine();
    }
}

// The following steps change only the position; projection and rotation from the settings reach
// the camera when this is called.
void AbstractChasingCamera::UpdateCameraParams() {
    const ChasingCameraSettings* s = CurrentSettings();
    engine::Camera* camera = Camera();
    if (!s || !camera) return;
    camera->orthographic = s->orthographic;
    if (s->orthographic)
        camera->orthographicSize = s->orthographicSize;
    else
        camera->fieldOfView = s->fieldOfView;
    CachedCameraTransform()->SetEulerAngles(s->rotation);
}

}  // namespace Addons::Modules::ChasingCamera
