/*
 * Lets the character take back a dropped gem. Start runs a timer that opens the pickup, a touch by
 * the player then starts a short flight, and the end of the flight adds the gem to the store and
 * destroys the object. Touches before the timer ends are ignored.
 */
#include "game/GemDropped.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "game/InventoryController.h"
#include "game/PlayerController.h"
#include "toolkit/TransformUtils.h"

ISLE_TYPE(GemDropped) { type.Base<engine::Behaviour>().Field("_indexGem", &GemDropped::_indexGem); }

void GemDropped::Start() { StartCoroutine(ActivateTake()); }

engine::Routine GemDropped::ActivateTake() {
    co_await engine::WaitForSeconds{kTakeDelay};
    _isActiveTake = true;
}

void GemDropped::OnTriggerEnter(engine::Collider* other) {
    if (!_isActiveTake || !other || !other->GetComponent<PlayerController>()) return;
    // The target is taken now: the gem flies to where the character stood when it was touched.
    const engine::Transform* player = other->transform();
    // The callback runs after this method has returned, so it checks the Ptr in case the gem was
    // destroyed in flight.
    const engine::Ptr<GemDropped> self(this);
    TransformUtils::MovePosition(transform(), player->position() + player->up(), kFlightTime, [self] {
        if (self) self->Collect();
    });
}

void GemDropped::Collect() {
    auto& gems = InventoryController::Gems.MutableValue();
    if (_indexGem >= 0 && _indexGem < static_cast<int>(gems.size())) {
        gems[_indexGem] += 1;
        // The count was edited in place, so the change has to be announced separately.
        InventoryController::Gems.InvokeUpdate();
    } else {
        engine::Log::Warning("GemDropped " + gameObject()->name() + ": gem kind " + std::to_string(_indexGem) +
                             " is not in the gem store; gem not counted");
    }
    engine::Object::Destroy(gameObject());
}
