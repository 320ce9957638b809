#include "game/RemoteManager.h"

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(RemoteManager) { type.Base<engine::Behaviour>(); }

void RemoteManager::Awake() {
    // The local configuration service holds no values: its fetch completes with the defaults.
    OnFetchCompleted(ConfigOrigin::Default);
}

void RemoteManager::OnFetchCompleted(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Default:
            engine::Log::Info("No settings loaded this session; using default values.");
            break;
        case ConfigOrigin::Cached:
            engine::Log::Info("No settings loaded this session; using cached values from a previous session.");
            break;
        case ConfigOrigin::Remote:
            engine::Log::Info("New settings loaded this session; update values accordingly.");
            break;
    }
}
