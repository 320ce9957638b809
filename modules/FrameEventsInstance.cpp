/*
 * Forwards the engine's per-frame, physics-step, late-update and pause calls to the matching
 * events, raising an event only while it has listeners. Awake hides the owning object in the
 * hierarchy, so the relay stays out of sight.
 */
#include "modules/FrameEventsInstance.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace Utilities {

ISLE_TYPE(FrameEventsInstance) { type.Base<engine::Behaviour>(); }

void FrameEventsInstance::Awake() { gameObject()->SetHideFlags(engine::HideFlags::HideInHierarchy); }

void FrameEventsInstance::Update() {
    if (!FrameEvent.Empty()) FrameEvent.Invoke();
}

void FrameEventsInstance::FixedUpdate() {
    if (!PhysicsStepEvent.Empty()) PhysicsStepEvent.Invoke();
}

void FrameEventsInstance::LateUpdate() {
    if (!AfterFrameEvent.Empty()) AfterFrameEvent.Invoke();
}

void FrameEventsInstance::OnApplicationPause(bool paused) {
    if (!PauseEvent.Empty()) PauseEvent.Invoke(paused);
}

}  // namespace Utilities
