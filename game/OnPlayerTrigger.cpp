/*
 * Passes trigger contacts to listeners, but only for colliders that IsPlayer accepts; a listener
 * tells entry from exit by whether the argument is null.
 */
#include "game/OnPlayerTrigger.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/PlayerTag.h"

ISLE_TYPE(OnPlayerTrigger) { type.Base<engine::Behaviour>(); }

void OnPlayerTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    engine::Log::Info("Player enter to trigger");
    OnPlayer.Invoke(other);
}

void OnPlayerTrigger::OnTriggerExit(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    OnPlayer.Invoke(nullptr);
}
