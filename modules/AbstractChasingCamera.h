#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routines/Coroutine.h"
#include "modules/ChasingCameraSettings.h"

namespace Addons::Modules::ChasingCamera {

// Moves its camera a fraction of the way to a target plus an offset each update: after every frame, or
// after every physics step when the current settings say so (never both). Without a target or
// settings it stays where it is.
class AbstractChasingCamera : public engine::Behaviour {
public:
    engine::Ptr<ChasingCameraSettings> defaultSettings;
    bool allowSwitchToAlternativeSettings = false;
    engine::Ptr<ChasingCameraSettings> alternativeSettings;

    ChasingCameraSettings* CurrentSettings() const { return _currentSettings ? _currentSettings.get() : defaultSettings.get(); }
    void SetCurrentSettings(ChasingCameraSettings* value) { _currentSettings = value; }
    engine::Transform* CachedCameraTransform();
    engine::Camera* Camera();

    virtual bool HasTargetPosition() = 0;
    virtual engine::Vector3 GetTargetPosition() = 0;

    void UpdatePosition(bool ignoreConstraints);
    void Tick();
    // Takes effect at the next update; a change between frame and physics-step updates switches at once.
    void ChangeSettings(bool useAlternative);
    void UpdateCameraParams();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    engine::Ptr<ChasingCameraSettings> _currentSettings;
    engine::Ptr<engine::Transform> _cachedCameraTransform;
    engine::Ptr<engine::Camera> _camera;
    engine::Coroutine afterStepRoutine;

private:
    bool UsesPhysicsSteps() const { return CurrentSettings() && CurrentSettings()->useLateFixedUpdate; }
    void StartStepRoutine();
    void StopStepRoutine();
};

}  // namespace Addons::Modules::ChasingCamera
