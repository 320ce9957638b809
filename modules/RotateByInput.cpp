/*
 * Turns finger travel into Euler angles for a transform or a rigid body. Update samples the
 * pointer and latches presses and releases; Tick converts the travel since the previous tick into
 * degrees, and SetRotation wraps, limits and writes the result. The settings choose the loop that
 * ticks: frames for a transform, physics steps for a body. The limits are arcs around the angles
 * the target had when UpdateMinMaxAngleBounds last ran, so that has to happen again whenever the
 * target changes. Without settings nothing turns.
 */
#include "modules/RotateByInput.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeRegistry.h"
#include "modules/TouchInput.h"

namespace Modules::RotateByInput {

// The names passed to OnValueChanged are those of the two methods registered at the end, so a
// rename has to touch both places.
ISLE_TYPE(RotateByInputSettings) {
    type.Base<engine::SettingsAsset>()
        .Field("trackHorizontalDrag", &RotateByInputSettings::trackHorizontalDrag)
        .OnValueChanged("OnTrackHorizontalDragChanged")
        .Field("trackVerticalDrag", &RotateByInputSettings::trackVerticalDrag)
        .OnValueChanged("OnTrackVerticalDragChanged")
        .Field("horizontalFingerDeltaRotatesAroundAxis", &RotateByInputSettings::horizontalFingerDeltaRotatesAroundAxis)
        .Field("verticalFingerDeltaRotatesAroundAxis", &RotateByInputSettings::verticalFingerDeltaRotatesAroundAxis)
        .Field("limitMaxXRotation", &RotateByInputSettings::limitMaxXRotation)
        .Field("limitMaxYRotation", &RotateByInputSettings::limitMaxYRotation)
        .Field("limitMaxZRotation", &RotateByInputSettings::limitMaxZRotation)
        .Field("xRotationMaxAbsValue", &RotateByInputSettings::xRotationMaxAbsValue)
        .Field("yRotationMaxAbsValue", &RotateByInputSettings::yRotationMaxAbsValue)
        .Field("zRotationMaxAbsValue", &RotateByInputSettings::zRotationMaxAbsValue)
        .Field("degreesPerFingerHorizontalInch", &RotateByInputSettings::degreesPerFingerHorizontalInch)
        .Field("degreesPerFingerVerticalInch", &RotateByInputSettings::degreesPerFingerVerticalInch)
        .Field("limitMaxAngleDeltaPerSec", &RotateByInputSettings::limitMaxAngleDeltaPerSec)
        .Field("maxDegreesDeltaPerSec", &RotateByInputSettings::maxDegreesDeltaPerSec)
        .Field("rotateRBInsteadOfTransform", &RotateByInputSettings::rotateRBInsteadOfTransform)
        .Method("OnTrackVerticalDragChanged", &RotateByInputSettings::OnTrackVerticalDragChanged)
        .Method("OnTrackHorizontalDragChanged", &RotateByInputSettings::OnTrackHorizontalDragChanged);
}

}  // namespace Modules::RotateByInput

namespace Addons::Modules::RotateByInput {

// The angle bounds and finger positions stay unregistered although they are public: both are
// worked out again at run time.
ISLE_TYPE(RotateByInput) {
    type.Base<engine::Behaviour>()
        .Field("settings", &RotateByInput::settings)
        .Field("targetIsSetFromCode", &RotateByInput::targetIsSetFromCode)
        .Field("targetTransform", &RotateByInput::targetTransform)
        .Field("targetRigidbody", &RotateByInput::targetRigidbody)
        .Method("Tick", &RotateByInput::Tick);
}

namespace {

// fmod keeps the sign of its input, so negative remainders are moved up a turn: -390 gives -30,
// then 330.
float Wrap360(float angle) {
    const float a = std::fmod(angle, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

// One axis: wrapped, then kept in [min, max], or out of the gap (max, min) of an arc through 0.
float Limit(float angle, bool limited, float min, float max) {
    const float a = Wrap360(angle);
    if (!limited) return a;
    // An arc that does not cross 0 is a plain range, such as 60 to 120 for a start of 90 and a
    // limit of 30.
    if (min < max) return engine::Mathf::Clamp(a, min, max);
    // Here min is above max, as in 340 to 40, and only angles between max and min are forbidden.
    // They go to the nearer edge: 50 is 10 away from 40 and 290 away from 340, so it becomes 40,
    // while 330 becomes 340.
    if (a > max && a < min) return (a - max) <= (min - a) ? max : min;
    return a;
}

float Capped(float angle, bool cap, float maxPerSec) {
    if (!cap) return angle;
    // The cap scales with the time step: 360 degrees per second over 0.02 s allows 7.2 degrees
    // either way. The absolute value keeps the clamp's lower bound below its upper one if the
    // setting is negative.
    const float most = std::fabs(maxPerSec * engine::Time::deltaTime());
    return engine::Mathf::Clamp(angle, -most, most);
}

}  // namespace

engine::Transform* RotateByInput::Target() const {
    // In body mode a missing body gives null, even if targetTransform is set, and SetRotation then
    // does nothing.
    if (RotatesBody()) return targetRigidbody ? targetRigidbody->transform() : nullptr;
    return targetTransform.get();
}

engine::Vector3 RotateByInput::Rotation() const {
    if (RotatesBody()) return targetRigidbody ? targetRigidbody->rotation().eulerAngles() : engine::Vector3::zero();
    return targetTransform ? targetTransform->eulerAngles() : engine::Vector3::zero();
}

void RotateByInput::SetRotation(engine::Vector3 euler) {
    engine::Transform* target = Target();
    if (!target || !settings) return;
    const auto& s = *settings;
    // Each axis is limited on its own, and the free flag overrides the setting because the wrapped
    // bounds of a wide limit cannot be used.
    const engine::Vector3 limited{Limit(euler.x, s.limitMaxXRotation && !freeX_, minRotationX, maxRotationX),
                                  Limit(euler.y, s.limitMaxYRotation && !freeY_, minRotationY, maxRotationY),
                                  Limit(euler.z, s.limitMaxZRotation && !freeZ_, minRotationZ, maxRotationZ)};
    target->SetEulerAngles(limited);
}

void RotateByInput::UpdateMinMaxAngleBounds(engine::Vector3 initialRotation) {
    if (!settings) return;
    const auto& s = *settings;
    auto bounds = [](float start, float limit, float& min, float& max, bool& free) {
        // A limit of half a turn or more allows every angle; wrapping it would leave a narrow arc.
        free = std::fabs(limit) >= 180.0f;
        // A start of 10 with a limit of 30 gives -20 and 40, stored as 340 and 40; min above max
        // is how Limit recognises an arc through 0.
        min = Wrap360(start - limit);
        max = Wrap360(start + limit);
    };
    bounds(initialRotation.x, s.xRotationMaxAbsValue, minRotationX, maxRotationX, freeX_);
    bounds(initialRotation.y, s.yRotationMaxAbsValue, minRotationY, maxRotationY, freeY_);
    bounds(initialRotation.z, s.zRotationMaxAbsValue, minRotationZ, maxRotationZ, freeZ_);
}

void RotateByInput::SetTransformTarget(engine::Transform* transform) {
    // Both references are replaced before Rotation() is read, so that the bounds are centred on
    // the new target and not on the old one.
    targetTransform = transform;
    targetRigidbody = nullptr;
    UpdateMinMaxAngleBounds(Rotation());
}

void RotateByInput::SetRigidbodyTarget(engine::Rigidbody* rigidbody) {
    targetRigidbody = rigidbody;
    targetTransform = rigidbody ? rigidbody->transform() : nullptr;
    UpdateMinMaxAngleBounds(Rotation());
}

void RotateByInput::Awake() {
    if (!settings) {
        engine::Log::Warning("RotateByInput '" + gameObject()->name() + "' has no settings");
        return;
    }
    // A target set from code keeps the body it was given; otherwise the body is looked up on the
    // object of the assigned transform. This must precede Start, whose bounds are read from that
    // body in body mode.
    if (!targetIsSetFromCode && RotatesBody() && targetTransform)
        targetRigidbody = targetTransform->gameObject()->GetComponent<engine::Rigidbody>();
}

void RotateByInput::Start() { UpdateMinMaxAngleBounds(Rotation()); }

void RotateByInput::Update() {
    const engine::Vector2 p = TouchInput::Position();
    // Overwritten each frame, so if several frames pass between two physics steps, the next tick
    // sees their travel as one difference.
    cachedFingerPosThisFrame = {p.x, p.y, 0.0f};
    pressed_ = pressed_ || TouchInput::Pressed();
    released_ = released_ || TouchInput::Released();
    if (!RotatesBody()) Tick();
}

void RotateByInput::FixedUpdate() {
    if (RotatesBody()) Tick();
}

void RotateByInput::Tick() {
    if (!settings) return;
    const auto& s = *settings;
    // Presses and releases are kept until a tick sees them, so physics-step ticks lose none.
    const bool pressed = std::exchange(pressed_, false);
    const bool released = std::exchange(released_, false);
    // Forgetting the last position makes the next line adopt the current one, so the jump from an
    // earlier touch to this one does not count as a drag.
    if (pressed) fingerPosLastFrame = engine::Vector3::zero();
    // Zero stands for "no position yet".
    if (fingerPosLastFrame == engine::Vector3::zero()) fingerPosLastFrame = cachedFingerPosThisFrame;
    if (TouchInput::Held() && fingerPosLastFrame != cachedFingerPosThisFrame) {
        // Dividing by dpi makes the turn depend on physical distance: 48 pixels at 96 dpi are half
        // an inch, or 45 degrees at 90 degrees per inch. The cap then applies to each drag
        // direction separately.
        const float dpi = TouchInput::Dpi();
        float horizontal = 0.0f, vertical = 0.0f;
        if (s.trackHorizontalDrag)
            horizontal = Capped((cachedFingerPosThisFrame.x - fingerPosLastFrame.x) / dpi * s.degreesPerFingerHorizontalInch,
                                s.limitMaxAngleDeltaPerSec, s.maxDegreesDeltaPerSec);
        if (s.trackVerticalDrag)
            vertical = Capped((cachedFingerPosThisFrame.y - fingerPosLastFrame.y) / dpi * s.degreesPerFingerVerticalInch,
                              s.limitMaxAngleDeltaPerSec, s.maxDegreesDeltaPerSec);
        // The axis vectors act as weights on the Euler angles: with (0, 1, 0) a horizontal turn of
        // 10 adds 10 to y only.
        SetRotation(Rotation() + s.horizontalFingerDeltaRotatesAroundAxis * horizontal +
                    s.verticalFingerDeltaRotatesAroundAxis * vertical);
    }
    // This comes after the rotation step, and clearing both positions leaves nothing for the next
    // touch to be measured against.
    if (released)
        cachedFingerPosThisFrame = fingerPosLastFrame = engine::Vector3::zero();
    else
        fingerPosLastFrame = cachedFingerPosThisFrame;
}

}  // namespace Addons::Modules::RotateByInput
