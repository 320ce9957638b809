/*
 * On Awake a listener is attached and a fetch started with two empty JSON objects; the handler
 * then picks a log message by the origin of the answer.
 */
#include "game/RemoteManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(RemoteManager) { type.Base<engine::Behaviour>(); }

void RemoteManager::Awake() {
    // The answer comes on a later frame; the listener goes with this object.
    engine::RemoteConfig::fetchCompleted().AddListener(this, [](const engine::ConfigResponse& r) { OnFetchCompleted(r.origin); });
    // Comes after the listener is added, so the completion event can't fire before anyone is
    // listening.
    engine::RemoteConfig::Fetch(nlohmann::json::object(), nlohmann::json::object());
}

// Uses no instance state; the origin alone decides the message.
void RemoteManager::OnFetchCompleted(engine::ConfigOrigin origin) {
    switch (origin) {
        case engine::ConfigOrigin::Default:
            engine::Log::Info("No settings loaded this session; using default values.");
            break;
        case engine::ConfigOrigin::Cached:
            engine::Log::Info("No settings loaded this session; using cached values from a previous session.");
            break;
        case engine::ConfigOrigin::Remote:
            engine::Log::Info("New settings loaded this session; update values accordingly.");
            break;
    }
}
