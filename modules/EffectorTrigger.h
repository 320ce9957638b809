#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "modules/EffectorTriggerSettings.h"
#include "modules/ScriptableRigidbodyEvent.h"

namespace Addons::Modules {

// A trigger volume that acts on the rigid bodies of chosen layers entering (or leaving) it, may
// disable or destroy them after a delay, and reports each body.
class EffectorTrigger : public engine::Behaviour {
public:
    engine::Ptr<EffectorTriggerSettings> settings;
    bool useScriptableEvent = false;
    engine::Ptr<ScriptableVariables::ScriptableRigidbodyEvent> scriptableRigidbodyEventInvoke;
    engine::Event<engine::Rigidbody*> TriggerEvent;
    std::vector<engine::Ptr<engine::GameObject>> gameobjectsToRemove;

    // Takes the object off the waiting list, then disables or destroys it; another kind throws
    // std::out_of_range("autoRemoveType").
    void RemoveGameobject(engine::GameObject* object, AutoRemoveType autoRemoveType);

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void Handle(engine::Collider* other);
    bool IsWaiting(const engine::GameObject* object) const;
    // False (logged once) without settings.
    bool HasSettings();

    bool warnedNoSettings_ = false;
};

}  // namespace Addons::Modules
