/*
 * Turns finger travel into the offset of an inner sphere held within a set distance of its local
 * origin. Awake sizes both colliders from the settings and subscribes to the drag reporter; each
 * reported drag then adds to the sphere's current position, and the end of a drag puts it back at
 * the origin. The settings, the reporter and both spheres may be absent, in which case the steps
 * that need them are skipped.
 */
#include "modules/JoystickSphereTriggers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules::JoystickSphereTriggers {

ISLE_TYPE(JoystickSphereTriggersSettings) {
    type.Base<engine::SettingsAsset>()
        .Field("unitsToMovePerInputInch", &JoystickSphereTriggersSettings::unitsToMovePerInputInch)
        .Field("maxDistFromCenter", &JoystickSphereTriggersSettings::maxDistFromCenter)
        .Field("baseSphereRadius", &JoystickSphereTriggersSettings::baseSphereRadius)
        .Field("innerMovingSphereRadius", &JoystickSphereTriggersSettings::innerMovingSphereRadius)
        .Field("inputYIsWorldZ", &JoystickSphereTriggersSettings::inputYIsWorldZ)
        .Field("dbgAlwaysUpdateRadiuses", &JoystickSphereTriggersSettings::dbgAlwaysUpdateRadiuses);
}

ISLE_TYPE(JoystickSphereTriggers) {
    type.Base<engine::Behaviour>()
        .Field("settings", &JoystickSphereTriggers::settings)
        .Field("dragInputController", &JoystickSphereTriggers::dragInputController)
        .Field("baseSphere", &JoystickSphereTriggers::baseSphere)
        .Field("movingInnerSphere", &JoystickSphereTriggers::movingInnerSphere)
        .Method("ResetInnerJoystickPartPosition", &JoystickSphereTriggers::ResetInnerJoystickPartPosition)
        .Method("SetColliderSizesFromSettings", &JoystickSphereTriggers::SetColliderSizesFromSettings);
}

void JoystickSphereTriggers::Awake() {
    if (!settings) engine::Log::Warning("JoystickSphereTriggers '" + gameObject()->name() + "' has no settings");
    // Sizing comes before the reporter check, so the colliders get their radii even when no
    // reporter is assigned.
    SetColliderSizesFromSettings();
    if (!dragInputController) {
        engine::Log::Warning("JoystickSphereTriggers '" + gameObject()->name() + "' has no drag reporter");
        return;
    }
    // Owned listeners: dropped when this joystick is destroyed.
    dragListener_ = dragInputController->DragOccured.AddListener(this, [this](engine::Vector2 t) { OnDrag(t); });
    endListener_ = dragInputController->DragEnded.AddListener(this, [this] { ResetInnerJoystickPartPosition(); });
}

void JoystickSphereTriggers::OnDestroy() {
    // The reporter may have been destroyed first, and then there is no event left to remove the
    // listeners from.
    if (!dragInputController) return;
    dragInputController->DragOccured.RemoveListener(dragListener_);
    dragInputController->DragEnded.RemoveListener(endListener_);
}

void JoystickSphereTriggers::SetColliderSizesFromSettings() {
    if (!settings) return;
    // The radius is written only when it differs, so repeated calls with unchanged settings leave
    // the collider untouched.
    if (baseSphere && baseSphere->radius != settings->baseSphereRadius) baseSphere->radius = settings->baseSphereRadius;
    if (movingInnerSphere && movingInnerSphere->radius != settings->innerMovingSphereRadius)
        movingInnerSphere->radius = settings->innerMovingSphereRadius;
}

void JoystickSphereTriggers::ResetInnerJoystickPartPosition() {
    if (movingInnerSphere) movingInnerSphere->transform()->SetLocalPosition(engine::Vector3::zero());
    innerSphereShiftPercent_ = 0.0f;
}

void JoystickSphereTriggers::OnDrag(engine::Vector2 fingerTravelInches) {
    if (!settings || !movingInnerSphere) return;
    const JoystickSphereTriggersSettings& s = *settings;
    // Travel is a step added to the current position, not an absolute offset. With 1 unit per inch
    // and a limit of 3, two drags of (2, 0) from rest move x from 0 to 2, then to 4, which is cut
    // back to 3.
    const engine::Vector2 m = fingerTravelInches * s.unitsToMovePerInputInch;
    // Travel (1, 2) at scale 1 becomes (1, 0, 2) on the ground plane or (1, 2, 0) on the upright
    // one.
    const engine::Vector3 move = s.inputYIsWorldZ ? engine::Vector3{m.x, 0, m.y} : engine::Vector3{m.x, m.y, 0};
    engine::Transform* inner = movingInnerSphere->transform();
    engine::Vector3 p = inner->localPosition() + move;
    const float length = p.magnitude();
    if (length > s.maxDistFromCenter) p = p.normalized() * s.maxDistFromCenter;
    inner->SetLocalPosition(p);
    // A limit of zero pins the sphere to the origin, and the test avoids dividing by it.
    innerSphereShiftPercent_ = s.maxDistFromCenter != 0.0f ? length / s.maxDistFromCenter : 0.0f;
}

}  // namespace Addons::Modules::JoystickSphereTriggers
