/*
 * Declares a sphere-based joystick and the settings asset that tunes it. The component reads its
 * scale, limit and radii from the asset, takes drags from the referenced controller and keeps the
 * resulting shift for callers to poll.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SettingsAsset.h"
#include "modules/DragInputController.h"

namespace Addons::Modules::JoystickSphereTriggers {

class JoystickSphereTriggersSettings : public engine::SettingsAsset {
public:
    // Local units per inch of finger travel: at 2, half an inch moves the sphere 1 unit.
    float unitsToMovePerInputInch = 1.0f;
    float maxDistFromCenter = 3.0f;
    float baseSphereRadius = 1.0f;
    float innerMovingSphereRadius = 1.0f;
    bool inputYIsWorldZ = false;
    bool dbgAlwaysUpdateRadiuses = false;
};

// An inner sphere pushed about a base sphere by finger drags, at most maxDistFromCenter away.
class JoystickSphereTriggers : public engine::Behaviour {
public:
    engine::Ptr<JoystickSphereTriggersSettings> settings;
    engine::Ptr<InputControllers::DragInput::DragInputController> dragInputController;
    engine::Ptr<engine::SphereCollider> baseSphere;
    engine::Ptr<engine::SphereCollider> movingInnerSphere;

    // A fraction of maxDistFromCenter, not a number out of 100: 1.5 units out of 3 gives 0.5. It
    // is 0 after a reset.
    float InnerSphereShiftPercent() const { return innerSphereShiftPercent_; }
    void OnDrag(engine::Vector2 fingerTravelInches);
    void ResetInnerJoystickPartPosition();
    void SetColliderSizesFromSettings();

    void Awake() override;
    void Start() override { ResetInnerJoystickPartPosition(); }
    void OnDestroy() override;

private:
    float innerSphereShiftPercent_ = 0.0f;
    // Kept from Awake so that OnDestroy can remove exactly these two listeners.
    engine::ListenerId dragListener_ = 0;
    engine::ListenerId endListener_ = 0;
};

}  // namespace Addons::Modules::JoystickSphereTriggers
