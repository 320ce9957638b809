/*
 * Applies the configured effects to rigid bodies that touch a trigger volume, then announces each
 * body through an event. The enter and exit callbacks both lead to Handle, and the settings decide
 * which of them acts. Handle filters by layer, changes the body, schedules an optional removal and
 * raises the event last. gameobjectsToRemove lists the objects whose removal is pending, and
 * RemoveGameobject takes them off again when the delay ends.
 */
#include "modules/EffectorTrigger.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "toolkit/CoroutineUtils.h"
#include "toolkit/LayerUtils.h"

namespace Addons::Modules {

ISLE_TYPE(EffectorTrigger) {
    type.Base<engine::Behaviour>()
        .Field("settings", &EffectorTrigger::settings)
        .Field("useScriptableEvent", &EffectorTrigger::useScriptableEvent)
        .Field("scriptableRigidbodyEventInvoke", &EffectorTrigger::scriptableRigidbodyEventInvoke);
}

void EffectorTrigger::OnTriggerEnter(engine::Collider* other) {
    if (HasSettings() && !settings->useExitEventInsteadOfEnter) Handle(other);
}

void EffectorTrigger::OnTriggerExit(engine::Collider* other) {
    if (HasSettings() && settings->useExitEventInsteadOfEnter) Handle(other);
}

bool EffectorTrigger::HasSettings() {
    if (settings) return true;
    if (!warnedNoSettings_) engine::Log::Warning("EffectorTrigger '" + gameObject()->name() + "' has no settings");
    warnedNoSettings_ = true;
    return false;
}

bool EffectorTrigger::IsWaiting(const engine::GameObject* object) const {
    for (const auto& waiting : gameobjectsToRemove)
        if (waiting.get() == object) return true;
    return false;
}

void EffectorTrigger::Handle(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* object = other->gameObject();
    const EffectorTriggerSettings& s = *settings;
    if (!Utilities::LayerMaskExtension::IsInMask(s.layerMaskToEffect, object->layer())) return;
    // An object waiting for removal is not handled again, for example when it re-enters or when a
    // second collider on it touches the trigger.
    if (s.autoRemoveType != AutoRemoveType::None && IsWaiting(object)) return;
    // Drag, velocity and force go to this body, while the layer test, the waiting list and the
    // removal use the collider's own object.
    engine::Rigidbody* body = other->attachedRigidbody();
    if (!body) {
        engine::Log::Warning("EffectorTrigger '" + gameObject()->name() + "': '" + object->name() +
                             "' has no rigid body; ignored");
        return;
    }
    if (s.changeDrag) body->drag = s.dragToSetOnEvent;
    if (s.resetVelocityOnEvent) body->SetVelocity(engine::Vector3::zero());
    if (s.changeLayerMask) Utilities::LayerUtils::SetLayer(other, s.layerMaskToSetOnEvent);
    if (s.autoRemoveType != AutoRemoveType::None) {
        // Objects destroyed elsewhere during their delay leave empty handles behind; they are
        // swept out before the new entry is added.
        std::erase_if(gameobjectsToRemove, [](const auto& waiting) { return !waiting; });
        gameobjectsToRemove.emplace_back(object);
        // Copied, so editing the settings during the delay does not change a removal already
        // scheduled.
        const AutoRemoveType kind = s.autoRemoveType;
        engine::Ptr<engine::Collider> collider(other);
        engine::Ptr<EffectorTrigger> self(this);
        StartCoroutine(CoroutineUtils::Delay(s.delayBeforeRemove, [self, collider, kind] {
            // The trigger or the collider may be destroyed during the delay, so the callback holds
            // handles and checks both before use.
            if (!self || !collider) return;
            try {
                self->RemoveGameobject(collider->gameObject(), kind);
            } catch (const std::out_of_range&) {
                engine::Log::Error("EffectorTrigger '" + self->gameObject()->name() + "': unknown autoRemoveType " +
                                   std::to_string(static_cast<int>(kind)));
            }
        }));
    }
    // Comes after the velocity reset, so the reset clears only the earlier motion and not this
    // push.
    body->AddForce(s.forceToAddOnEnter, s.forceMode);
    // The flag picks one channel: with it set, TriggerEvent stays silent even if the event asset
    // is missing.
    if (useScriptableEvent) {
        if (scriptableRigidbodyEventInvoke)
            scriptableRigidbodyEventInvoke->Invoke(body);
        else
            engine::Log::Warning("EffectorTrigger '" + gameObject()->name() + "' has no scriptable event");
    } else if (!TriggerEvent.Empty()) {
        TriggerEvent.Invoke(body);
    }
}

void EffectorTrigger::RemoveGameobject(engine::GameObject* object, AutoRemoveType autoRemoveType) {
    // Done before the kind is looked at, so the object leaves the list even for None or an unknown
    // kind.
    std::erase_if(gameobjectsToRemove, [object](const auto& waiting) { return !waiting || waiting.get() == object; });
    switch (autoRemoveType) {
        case AutoRemoveType::None:
            return;
        case AutoRemoveType::Disable:
            if (object) object->SetActive(false);
            return;
        case AutoRemoveType::Destroy:
            if (object) engine::Object::Destroy(object);
            return;
    }
    // Reached only by a number outside the enum, such as 3, since each named case returns.
    throw std::out_of_range("autoRemoveType");
}

}  // namespace Addons::Modules
