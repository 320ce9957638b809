/*
 * Adds torque about the configured axis in each physics step and resets the spin to the limit when
 * it runs faster. Awake readies the body and subscribes to the settings' change event, which runs
 * SetConstraints again. Torque and limit need no event, because FixedUpdate reads them from the
 * settings each time.
 */
#include "modules/AutoTorque.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules {

ISLE_TYPE(AutoTorque) {
    type.Base<engine::Behaviour>()
        .Field("settings", &AutoTorque::settings)
        .Field("setCustomRotationPivot", &AutoTorque::setCustomRotationPivot)
        .Field("transformToRotateAround", &AutoTorque::transformToRotateAround)
        .Method("SetConstraints", &AutoTorque::SetConstraints);
}

namespace {

// The index of the first axis whose value is not about 0, or -1.
int FirstAxis(engine::Vector3 v) {
    // The size is compared, so a negative component counts too: (0, -1, 0) gives 1.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(v[i]) >= 0.001f) return i;
    return -1;
}

}  // namespace

void AutoTorque::Awake() {
    rigidbody = GetComponent<engine::Rigidbody>();
    if (!rigidbody || !settings) {
        engine::Log::Warning("AutoTorque '" + gameObject()->name() + "' needs a rigid body and settings");
        return;
    }
    rigidbody->isKinematic = false;
    if (setCustomRotationPivot && transformToRotateAround) {
        // The centre of mass is in the body's own frame: the world offset is turned back by its rotation.
        const engine::Vector3 offset = transformToRotateAround->position() - transform()->position();
        rigidbody->SetCenterOfMass(engine::Quaternion::Inverse(transform()->rotation()) * offset);
    }
    SetConstraints();
    engine::Ptr<AutoTorque> self(this);
    // The id is kept so that OnDestroy can take the listener off the settings asset.
    settingsListener_ = settings->OnValuesChange.AddListener(this, [self] {
        if (self) self->SetConstraints();
    });
}

void AutoTorque::OnDestroy() {
    if (settings && settingsListener_) settings->OnValuesChange.RemoveListener(settingsListener_);
}

void AutoTorque::SetConstraints() {
    if (!rigidbody || !settings) return;
    const AutoTorqueSettings& s = *settings;
    // With both switches off the body keeps the constraints it has; otherwise the whole set is
    // replaced, not added to.
    if (!s.constraintPosition && !s.autoSetRotationConstraints) return;
    using C = engine::RigidbodyConstraints;
    C c = s.constraintPosition ? C::FreezePosition : C::None;
    if (s.autoSetRotationConstraints) {
        const engine::Vector3 a = s.axisToSpinAround;
        if (a.x == 1.0f)
            c = c | C::FreezeRotationY | C::FreezeRotationZ;
        else if (a.y == 1.0f)
            c = c | C::FreezeRotationX | C::FreezeRotationZ;
        else if (a.z == 1.0f)
            c = c | C::FreezeRotationX | C::FreezeRotationY;
    }
    rigidbody->constraints = c;
}

void AutoTorque::FixedUpdate() {
    if (!rigidbody || !settings) return;
    const AutoTorqueSettings& s = *settings;
    const engine::Vector3 axis = s.axisToSpinAround;
    // The spin is read along the axis's own component, so turning about another axis does not count.
    const int i = FirstAxis(axis);
    // A zero axis gives index -1, so both values read 0 and the torque added below is zero as
    // well.
    const float a = i >= 0 ? rigidbody->angularVelocity()[i] : 0.0f;
    const float b = i >= 0 ? axis[i] : 0.0f;
    // The limit applies only in the direction of the axis. With axis (0, -1, 0) and limit 7, a y
    // spin of -7.5 is set to -7, while +7.5 passes and is slowed by positive torque.
    if ((b >= 0 && a > s.maxAngularVelocity) || (b < 0 && a < -s.maxAngularVelocity)) {
        // This replaces the whole angular velocity, so any spin about other axes is dropped too.
        rigidbody->SetAngularVelocity(axis * s.maxAngularVelocity);
        return;
    }
    rigidbody->AddTorque(axis * (s.torquePerSec * engine::Time::fixedDeltaTime()), s.forceMode);
}

}  // namespace Addons::Modules
