#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "engine/physics/SphereCollider.h"
#include "modules/MagnetSettings.h"

namespace Addons::Modules {

// Pulls the rigid bodies inside its sphere trigger towards its centre, each physics step.
class Magnet : public engine::Behaviour {
public:
    engine::Ptr<MagnetSettings> settings;
    engine::Ptr<engine::SphereCollider> collider;
    engine::Event<engine::Collider*> AttractableObjectReachedCenter;

    // The trigger's radius from the settings.
    void UpdateCollider();

    void Awake() override;
    void OnTriggerStay(engine::Collider* other) override;

private:
    bool warned_ = false;
};

}  // namespace Addons::Modules
